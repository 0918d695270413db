/*
 * Takes a price from the player's gold or gems, or offers the shop if there is too little. The
 * offer is passed into the subtraction as its callback for a shortage, and the result tells the
 * caller whether to go on.
 */
#include "meta/shop/Spend.h"

#include <fmt/format.h>

#include "core/glue/AnalyticManager.h"
#include "core/progress/DataManager.h"
#include "meta/shop/PopupShopIAP.h"

namespace astrion {
namespace {

void OfferShop(bool isGold, TYPE_GO_TO_SHOP reason) {
  const Action goToShop{DataManager::instance, [isGold] {
                          // The question's Yes button only runs this action, so the action itself
                          // must close the question before the shop opens.
                          PopupQuestion::Dissmiss();
                          PopupShopIAP::Show(isGold ? ShopIAPState::gold : ShopIAPState::gem);
                        }};
  PopupQuestion::Show(isGold ? QuestionState::gotoShopGold : QuestionState::gotoShopGem, goToShop,
                      {DataManager::instance, PopupQuestion::Dissmiss}, reason);
}

}  // namespace

bool SpendOrOfferShop(Reward price, TYPE_GO_TO_SHOP reason, std::string_view use) {
  DataManager& progress = *DataManager::instance;
  // Whatever is not gold is charged as gems, so the price must be in one of the two.
  const bool isGold = price.idProduct == ProductId::gold;
  const Action notEnough{progress, [=] { OfferShop(isGold, reason); }};
  if (!(isGold ? progress.SubGold(price.number, notEnough) : progress.SubGem(price.number, notEnough)))
    return false;

  if (!use.empty()) {
    AnalyticManager::Log(Config::GOLD_GEM_IN_OUT,
                         {fmt::format("{}_out_{}", isGold ? "gold" : "gem", use), price.number});
  }
  return true;
}

}  // namespace astrion

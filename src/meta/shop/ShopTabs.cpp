/*
 * Fills the shop's tabs and carries out what is bought in them. A cell's tap goes to its tab's
 * BuyClick, which notes the purchase and hands the row to that tab's own ShowReward. Goods tabs
 * take their rows, multiples and bought marks from one shelf picked by the tab's state, while the
 * pack tab asks Offers what is owned and buys through it. The two currency tabs add a free gift
 * for a video, remembered under a separate preference key for each currency.
 */
#include "meta/shop/ShopTabs.h"

#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/progress/DataManager.h"
#include "core/ui/UIButton.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/rewards/Claim.h"
#include "meta/rewards/ItemReward.h"
#include "meta/shop/Offers.h"

namespace astrion {
namespace {

// Holds pointers to methods rather than bound calls, so the table keeps no DataManager; the
// current instance is looked up at each use.
struct Shelf {
  const std::array<Struct_Data::ItemIAPData, 6>& rows;
  int (DataManager::*multiple)(int) const;
  void (DataManager::*markBought)(int);
};

// The entries follow ShopIAPState: gold 0, item 1, gem 2. The value of pack is 3, for which at()
// throws, so a pack tab must not ask for a shelf.
const Shelf& ShelfOf(ShopIAPState tab) {
  static const std::array<Shelf, 3> kShelves{{
      {Data::iap_ShopGold, &DataManager::ReturnX2GoldPack, &DataManager::SetBuyGoldPack},
      {Data::iap_ShopItem, &DataManager::ReturnX2ItemPack, &DataManager::SetBuyItemPack},
      {Data::iap_ShopGem, &DataManager::ReturnX2GemPack, &DataManager::SetBuyGemPack},
  }};
  return kShelves.at(static_cast<std::size_t>(tab));
}

int MultipleOf(ShopIAPState tab, int id) { return (*DataManager::instance.*ShelfOf(tab).multiple)(id); }

// What the row grants, its first-buy doubling included.
void LogSale(ShopIAPState tab, int granted) {
  if (tab == ShopIAPState::gold) AnalyticManager::Log(Config::GOLD_GEM_IN_OUT, {"gold_in_shop", granted});
  if (tab == ShopIAPState::gem) AnalyticManager::Log(Config::GOLD_GEM_IN_OUT, {"gem_in_shop", granted});
}

}  // namespace

void ItemIAP::ButtonBuy() { _IAPShop_Base->BuyClick(id); }

void ShopIAP_Base::BuyClick(int id) {
  Offers::NotePurchase();
  ShowReward(id);
}

Reward ShopIAP_Goods::Row(int id) const {
  const auto& row = ShelfOf(shopIAPState).rows.at(id);
  return {row.idProduct, row.number};
}

void ShopIAP_Goods::UpdateUI() {
  for (const Ref<ItemIAP>& cell : iAPItems) {
    cell->txtName->text = ShelfOf(shopIAPState).rows.at(cell->id).name;
    cell->txtNum->text = AmountText(Row(cell->id).number);
    cell->txtPrice->text = Offers::kPrice;
    cell->objDoubled->SetActive(MultipleOf(shopIAPState, cell->id) > 1);
  }
}

void ShopIAP_Goods::ShowReward(int id) {
  // Read before the claim, because claiming marks the row as bought, and the multiple depends on
  // that. A row of 100 at a multiple of 2 is granted and logged as 200.
  const int multiple = MultipleOf(shopIAPState, id);
  Reward reward = Row(id);
  reward.number *= multiple;
  ClaimOrMultiply({.rewards = {reward},
                   .isShowButtonOk = true,
                   .claimed = {this, [this, id](int) {
                                 (*DataManager::instance.*ShelfOf(shopIAPState).markBought)(id);
                                 // Comes after the mark, so that the doubled badge is drawn from
                                 // the new state.
                                 UpdateUI();
                               }}});
  LogSale(shopIAPState, reward.number);
}

const char* ShopIAP_Currency::TakenKey() const {
  return IsGold() ? KeyDatas::KEY_GOLD_FREE : KeyDatas::KEY_GEM_FREE;
}

void ShopIAP_Currency::UpdateUI() {
  const DataManager& progress = *DataManager::instance;
  // Kept for FreeGift, which pays this same figure, so the gift matches the amount on the label.
  // Until the first UpdateUI it is 0.
  freeAmount = IsGold() ? progress.GetGoldReward() : progress.GetGemReward();
  txtFreeAmount->text = std::to_string(freeAmount);
  UpdateUI_Video();
  ShopIAP_Goods::UpdateUI();
}

void ShopIAP_Currency::UpdateUI_Video() {
  const bool isTaken = Prefs::GetInt(TakenKey()) != 0;
  btnWatchVideo->interactable = !isTaken;
  imgWatchVideo->sprite = spriteList[isTaken];
  txtWatchVideo->text = isTaken ? "Tomorrow" : "Watch";
}

// The key is set and the gift paid when the returned action runs, not when the button is tapped.
Action ShopIAP_Currency::FreeGift() {
  return {this, [this] {
            Prefs::SetInt(TakenKey(), 1);  // first, so that the grant puts the dot out
            UpdateUI_Video();
            PayInFull({IsGold() ? ProductId::gold : ProductId::gem, freeAmount});
          }};
}

void ShopIAP_Golds::BtnRewardGold() { AdsManager::Instance->ShowVideoInGame(FreeGift()); }
void ShopIAP_Gems::BtnRewardGem() { AdsManager::Instance->ShowVideoInGameX2(FreeGift()); }

void ShopIAP_Packs::UpdateUI() {
  // Starts false, so a tab without cells also counts as sold out.
  bool anyLeft = false;
  for (const Ref<ItemIAP>& cell : iAPItems) {
    cell->node.SetActive(!Offers::IsOwned(static_cast<Offers::Pack>(cell->id)));
    cell->txtPrice->text = Offers::kPrice;
    anyLeft |= cell->node.IsActive();
  }
  objSoldOut->SetActive(!anyLeft);
}

void ShopIAP_Packs::ShowReward(int id) {
  Offers::Buy(static_cast<Offers::Pack>(id));
  // Redrawn straight after the purchase, so that a pack owned by now loses its cell.
  UpdateUI();
}

}  // namespace astrion

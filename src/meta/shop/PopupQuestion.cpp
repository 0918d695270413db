/*
 * Asks a player who is short of gold or gems whether to visit the shop, and logs the visit. Show
 * stores both callbacks and the reason before it fills in the text and picture. A Yes logs that
 * reason, then runs the opener's callback.
 */
#include "meta/shop/PopupQuestion.h"

#include "core/glue/AnalyticManager.h"
#include "core/tables/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/rewards/ItemReward.h"

namespace astrion {

void LogOpenShop(TYPE_GO_TO_SHOP reason) {
  // Indexed by the enum's value, so both orders must match: PLAY_TOWER is 5 and gives
  // "player_tower", NONE is 7 and gives "icon_shop".
  static constexpr std::array kNames{"upgrade_hero", "spin",         "unlock_slot", "buy_hero",
                                     "play_endless", "player_tower", "keep_level",  "icon_shop"};
  AnalyticManager::Log(Config::OPEN_SHOP, {kNames.at(static_cast<std::size_t>(reason)), 1});
}

void PopupQuestion::Show(QuestionState questionState, Action yesCallBack, Action noCallBack,
                         TYPE_GO_TO_SHOP type) {
  PopupQuestion& popup = Open();
  popup.yesCallBack = std::move(yesCallBack);
  popup.noCallBack = std::move(noCallBack);
  popup.type = type;

  const bool isGold = questionState == QuestionState::gotoShopGold;
  popup.txtContent->text = isGold ? strContent::strGoToShopGold : strContent::strGoToShopGem;
  popup.imgCurrency->sprite = ProductPicture(isGold ? ProductId::lastGoldPack : ProductId::lastGemPack);
}

void PopupQuestion::ButtonYes() {
  if (!yesCallBack) return;
  LogOpenShop(type);
  yesCallBack();
}

}  // namespace astrion

/*
 * Offers to keep a tower floor for gems or for a video. Show stores a callback for each outcome,
 * and the buttons only call them: closing the popup is left to the callbacks.
 */
#include "battle/popups/PopupKeepLevel.h"

#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/progress/DataManager.h"
#include "core/tables/Data.h"
#include "core/tables/Strings.h"
#include "core/ui/UIButton.h"
#include "engine/ui/Label.h"
#include "meta/shop/Spend.h"

namespace astrion {

void PopupKeepLevel::Show(Action actKeepLv, Action actClose) {
  PopupKeepLevel& popup = Open();
  popup.actKeepLv = std::move(actKeepLv);
  popup.actClose = std::move(actClose);
  const int price = Data::towerKeepLevelData.number;
  popup.txtGem->text = strs::strX + std::to_string(price);
  // Having exactly the price is enough. The colour is set once, on opening; the payment itself is
  // decided when the button is pressed.
  popup.btnGem->OnSetButtonColor(DataManager::instance->gameData.gem >= price);
}

void PopupKeepLevel::ButtonKeepByGem() {
  const Reward price{ProductId::gem, Data::towerKeepLevelData.number};
  // The callback is tested first, so that no gems are spent when there is nothing to call. If the
  // payment fails, the offer stays open.
  if (actKeepLv && SpendOrOfferShop(price, TYPE_GO_TO_SHOP::KEEP_LEVEL, "keeplevel")) actKeepLv();
}

void PopupKeepLevel::ButtonKeepByVideo() {
  const auto keep = [this] {
    if (!IsOpen()) return;  // a video that loaded late, after the offer was settled
    AnalyticManager::Log(Config::OPEN_ADS, {"keep_level", 1});
    actKeepLv();
    DataManager::instance->SetQuest_Video();
  };
  if (actKeepLv) AdsManager::Instance->ShowVideoInGame({this, keep});
}

}  // namespace astrion

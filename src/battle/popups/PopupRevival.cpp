/*
 * Offers a revival while a countdown runs. Gems and a video lead to `actRevival`, the close button
 * and the end of the countdown to `actClose`, and these callbacks are what closes the popup.
 * IsOpen therefore tells whether the offer still stands.
 */
#include "battle/popups/PopupRevival.h"

#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/progress/DataManager.h"
#include "core/tables/Data.h"
#include "engine/ui/Label.h"

namespace astrion {

void PopupRevival::Show(int curRevival, Action actRevival, Action actClose) {
  PopupRevival& popup = Open();
  popup.curRevival = curRevival;
  popup.actRevival = std::move(actRevival);
  popup.actClose = std::move(actClose);
  popup.txtPrice->text = std::to_string(popup.Price());
  StartRoutine(&popup, popup.CountDown());
}

int PopupRevival::Price() const { return Data::priceRevival.at(curRevival).number; }

// A video holds the whole game, and so this too.
Routine PopupRevival::CountDown() {
  // Counts 7, 6 and so on to 0 in real seconds, so it declines after 7. If the offer is settled
  // during a wait, the loop ends without calling anything.
  for (int timeCoolDown = kSecondsToChoose; IsOpen(); --timeCoolDown) {
    txtTimeCoolDown->text = std::to_string(timeCoolDown);
    if (timeCoolDown == 0) co_return ButtonClose();
    co_await RealSeconds(1);
  }
}

void PopupRevival::RevivalByCoin() {
  // The order matters: gems are taken only while the offer stands.
  if (!IsOpen() || !DataManager::instance->SubGem(Price())) return;
  actRevival();
  AnalyticManager::Log(Config::EVENT_REVIVAL, {"gem", curRevival});
  AnalyticManager::Log(Config::GOLD_GEM_IN_OUT, {"gem_out_revival", Price()});
}

void PopupRevival::RevivalByVideo() {
  const auto reward = [this] {
    AnalyticManager::Log(Config::OPEN_ADS, {"revival", curRevival});
    // A video that ends after the offer was settled revives nobody, but it still counts for the
    // log and the quest.
    if (IsOpen()) actRevival();
    DataManager::instance->SetQuest_Video();
  };
  AdsManager::Instance->ShowVideoInGame({this, reward});
}

void PopupRevival::ButtonClose() {
  AnalyticManager::Log(Config::EVENT_REVIVAL, {"cancel", 1});
  actClose();
}

}  // namespace astrion

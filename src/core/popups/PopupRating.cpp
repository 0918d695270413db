/*
 * Asks for a rating and judges by the clock whether one was given. `ButtonYes` runs the caller's
 * action, `OnFocus` notes when the game loses the focus and measures the absence on return, and
 * `AcceptRating` records a success and offers the gift. The controller's `isRate` flag must be set
 * for `OnFocus` to act.
 */
#include "core/popups/PopupRating.h"

#include "core/flow/Controller.h"
#include "core/glue/AnalyticManager.h"
#include "core/popups/SystemPopups.h"
#include "core/progress/DataManager.h"
#include "core/progress/OwedRewards.h"
#include "core/ui/UIButton.h"
#include "engine/base/Random.h"
#include "engine/store/Prefs.h"

namespace astrion {
namespace {

constexpr int kSecondsToRate = 8;
constexpr Reward kGift{ProductId::gem, 50};

void PayGift() {
  OwedRewards::Settle({kGift});
  Controller::instance->SetReward(kGift);
}

// Both tests are strict: with `PercentShowRate` at 30 a draw of 29 passes and 30 fails, and a
// frontier equal to `LevelShowRate` is still too low.
bool CheckLocation() {
  const Controller& game = *Controller::instance;
  const int draw = Random::Range(0, 100);
  return DataManager::instance->Frontier(ModeState::easy) > game.LevelShowRate && draw < game.PercentShowRate;
}

}  // namespace

void PopupRating::Show(Action yesCallBack, Action closeCallback) {
  PopupRating& popup = Open();
  popup.rateCallback = std::move(yesCallBack);
  popup.CloseCallback = std::move(closeCallback);
}

Action PopupRating::GoToStore(std::string parameter, int value) {
  return {Controller::instance, [parameter = std::move(parameter), value] {
            AnalyticManager::Log(Config::EVENT_RATE, {parameter, value});
            Controller::instance->OpenRating();
          }};
}

void PopupRating::Init() {
  BasePopup::Init();
  Controller::instance->isRate = true;
  timeleft.reset();
  LightStars(0);
  // Drawn once and kept, so the gift shown is the gift paid. `AcceptRating` sets the key, which
  // ends the offer for good.
  isGift = CheckLocation() && Prefs::GetInt(KeyDatas::KEY_IS_RATING) == 0;
  giftRate->SetActive(isGift);
}

void PopupRating::BtnClickStar(int id) {
  LightStars(id);
  objRate->OnSetButtonColor(true);
}

// Turns a count into indexes from 0: a count of 3 lights stars 0, 1 and 2, and 0 clears them all.
void PopupRating::LightStars(int count) {
  for (int star = 0; star < std::ssize(litStars); ++star) litStars[star]->SetActive(star < count);
}

void PopupRating::ButtonYes() {
  if (!rateCallback) return;
  rateCallback();
  Controller::instance->isRate = true;
}

void PopupRating::ClosePopup() {
  CloseCallback();
  AnalyticManager::Log(Config::EVENT_RATE, {"close", 1});
  Dissmiss();
}

void PopupRating::OnFocus(bool hasFocus) {
  if (!IsOpen() || !Controller::instance->isRate) return;
  // Losing the focus only starts the clock; a return without a start time is ignored. An absence
  // of 8 seconds counts as rated, one of 7 does not.
  if (!hasFocus) timeleft = DateTime::Now();
  if (!hasFocus || !timeleft) return;

  if (DateTime::Now().SecondsSince(*timeleft) >= kSecondsToRate) {
    AcceptRating();
  } else {
    PopupNotification::Show(Config::txtCancelRate);
  }
  Dissmiss();
}

void PopupRating::AcceptRating() const {
  if (isGift) {
    // Noted as owed before the popup appears; `PayGift` settles the same reward once the player
    // takes it.
    OwedRewards::Add({kGift});
    PopupGift::Show(Config::txtGiftRate, {DataManager::instance, PayGift});
  }
  AnalyticManager::Log(Config::EVENT_RATE, {"rate_success", 1});
  Prefs::SetInt(KeyDatas::KEY_IS_RATING, 1);
  Controller::instance->isRate = false;
}

}  // namespace astrion

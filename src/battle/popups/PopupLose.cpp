/*
 * Presents a lost story level and what it does to the win streak. Show notes the streak, and
 * Reveal then brings in the parts in steps, offering a video only if there is a streak to keep.
 * Refusing and watching both pass through OnNoThanks, which swaps the offer for the buttons that
 * lead away.
 */
#include "battle/popups/PopupLose.h"

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/progress/Records.h"
#include "core/tutorial/TutManager.h"
#include "engine/ui/Label.h"
#include "meta/story/ItemWinSteak.h"

namespace astrion {

void PopupLose::Show(Action actHome, Action actMap, Action actTryAgain, Action actUpgrade) {
  PopupLose& popup = Open();
  popup.actHome = std::move(actHome);
  popup.actMap = std::move(actMap);
  popup.actTryAgain = std::move(actTryAgain);
  popup.actUpgrade = std::move(actUpgrade);
  popup.streakBefore = Controller::instance->countWinSteak;
  // The job is kept so that KeepStreak can stop the reveal halfway.
  popup.revealing = StartRoutine(&popup, popup.Reveal());
  if (TutManager::CheckIsTut(TutState::tut_3_GamePlay))
    TutManager::instance->UpdateTut(popup.objButtonHome, true);
  AudioManager::instance->PlaySound(SoundState::lose);
}

Routine PopupLose::Reveal() {
  TweenAnchoredY(*title, -255, 2).SetEase(Ease::InOutBack);
  co_await Seconds(2);

  PopIn(*winSteak);
  for (ItemWinSteak* pip : winSteakList) pip->ShowLose();
  co_await Seconds(0.5f);
  if (streakBefore == 0) co_return PopIn(*buttons);

  txtReward->text = fmt::format("Keep win streak{0}", streakBefore + 1);
  PopIn(*objVideo);
  co_await Seconds(3);

  PopIn(*objNoThanks);
  // The step is lost only now, 3 seconds after the offer appeared: a streak of 3 becomes 2.
  Controller::instance->countWinSteak = streakBefore - 1;
}

void PopupLose::OnRewardVideo() {
  AdsManager::Instance->ShowVideoInGame({this, [this] { KeepStreak(); }});
}

void PopupLose::KeepStreak() {
  // Without this, a reveal still waiting would later bring the refusal back and lower the streak
  // after all.
  revealing.Stop();
  OnNoThanks();
  // Needed when the video ends after Reveal has already taken the step off.
  Controller::instance->countWinSteak = streakBefore;
  for (ItemWinSteak* pip : winSteakList) pip->LoadData();
}

void PopupLose::OnNoThanks() {
  objNoThanks->SetActive(false);
  objVideo->SetActive(false);
  PopIn(*buttons, Ease::InOutQuad);
}

}  // namespace astrion

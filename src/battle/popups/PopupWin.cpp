/*
 * Presents a won fight in steps, with two routines side by side: RevealStars pops in the stars on
 * its own timer while Reveal brings in the rest. A tutorial win shows only a note before the
 * buttons. Any other win goes through RevealWinnings, which raises the streak and shows the
 * rewards and the video offer.
 */
#include "battle/popups/PopupWin.h"

#include "core/audio/AudioManager.h"
#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "engine/time/Jobs.h"
#include "engine/ui/Label.h"
#include "meta/story/ItemWinSteak.h"

namespace astrion {
namespace {

// The selection has moved on by now, so this is a win of the level before.
constexpr int kFirstRatingLevel = 6;

}  // namespace

void PopupWin::Show(bool isTut, int star, std::span<const Reward> rewards, Action actHome, Action actNext,
                    Action actWatchVideo) {
  PopupWin& popup = Open();
  popup.actHome = std::move(actHome);
  popup.actNext = std::move(actNext);
  popup.actWatchVideo = std::move(actWatchVideo);
  StartRoutine(&popup, popup.Reveal(isTut));
  StartRoutine(&popup, popup.RevealStars(star));
  popup.rewardRows.UpdateUI(rewards);
  AudioManager::instance->PlaySound(SoundState::win);
}

void PopupWin::ShowButton() {
  for (Node* button : {objButtonHome, objHero, objNext}) button->SetActive(true);
}

Routine PopupWin::Reveal(bool isTut) {
  TweenAnchoredY(*title, -240, 1.5f).SetEase(Ease::InOutBack);
  co_await Seconds(2);
  if (isTut) {
    PopIn(*objTrainingDone);
  } else {
    // Reveal waits here for the whole sequence, so the buttons come about 6.5 seconds after
    // opening, against 2 in a tutorial.
    co_await RevealWinnings();
  }
  PopIn(*buttonList);
  co_await Seconds(0.5f);
  AskForRatingIfDue(kFirstRatingLevel);
}

Routine PopupWin::RevealStars(int star) {
  co_await Seconds(1);
  // Three stars land at 1.25, 1.5 and 1.75 seconds, before Reveal's first wait is over.
  for (int i = 0; i < star; ++i) {
    co_await Seconds(0.25f);
    PopIn(*objStars.at(i));
  }
}

Routine PopupWin::RevealWinnings() {
  int& streak = Controller::instance->countWinSteak;
  // Written through the reference, so the controller's own count changes. At the longest streak
  // another win leaves it as it is. The pips load their data only after this.
  streak = std::min(streak + 1, ItemWinSteak::kLongestStreak);
  PopIn(*objWinSteak);
  for (ItemWinSteak* pip : winSteakList) pip->LoadData();
  co_await Seconds(0.5f);

  PopIn(*objReward);
  co_await Seconds(1);

  txtX2->text = AdsManager::Instance->GetTextX2();
  PopIn(*objButtonX2Reward);
  co_await Seconds(3);
}

}  // namespace astrion

/*
 * Presents the end of a tower battle or an endless run. Each Show opens its popup, stores the way
 * home and starts a Reveal routine that brings the parts in one by one. Where there are rewards,
 * DoubleForVideo can grant the rows on show once more, after which it goes home by itself.
 */
#include "battle/popups/ChallengeResults.h"

#include "core/audio/AudioManager.h"
#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "engine/time/Jobs.h"

namespace astrion {

// The rewards appear after 2 seconds, the video offer after 3 and the home button after 6, so the
// offer stands alone for 3 seconds.
Routine ChallengeResult::Reveal(float titleY) {
  AudioManager::instance->PlaySound(SoundState::win);
  TweenAnchoredY(*title, titleY, 2);
  co_await Seconds(2);
  PopIn(*objReward, Ease::InOutQuad);
  co_await Seconds(1);
  PopIn(*objX2Reward);
  co_await Seconds(3);
  PopIn(*objHome, Ease::InOutQuad);
}

void ChallengeResult::DoubleForVideo(Owner popup) {
  const auto grant = [this] {
    // The button doubles as the mark of an open offer. It is hidden before anything is paid, so a
    // second callback stops here.
    if (!objX2Reward->IsActive()) return;
    AnalyticManager::Log(Config::OPEN_ADS, {"x2_reward_win", 1});
    HideX2Reward();
    UpdateUIX2();
    for (const Reward& reward : rewardRows.Rewards()) {
      Controller::instance->SetReward(reward);
      LogWinnings(reward);
    }
    actHome();
  };
  // The popup is passed in as the owner because this struct is only a base beside it.
  AdsManager::Instance->ShowVideoInGameX2({std::move(popup), grant});
}

void PopupWin_Tower::Show(std::span<const Reward> rewards, Action actHome) {
  PopupWin_Tower& popup = Open();
  popup.actHome = std::move(actHome);
  popup.rewardRows.UpdateUI(rewards);
  StartRoutine(&popup, popup.Reveal(300));
}

void PopupWin_Tower::ButtonX2() {
  DoubleForVideo(this);
  TakeBannerDown();
}

void PopupGameOverEndless::Show(std::span<const Reward> rewards, Action actHome) {
  PopupGameOverEndless& popup = Open();
  popup.actHome = std::move(actHome);
  popup.objTextNotReward->SetActive(rewards.empty());
  // The endless run logs its winnings here, whereas TowerMode::State_Win logs the tower's before
  // it opens the popup.
  std::ranges::for_each(rewards, LogWinnings);
  popup.rewardRows.UpdateUI(rewards);
  StartRoutine(&popup, popup.Reveal(-150));
}

void PopupLose_Tower::Show(Action actHome) {
  PopupLose_Tower& popup = Open();
  popup.actHome = std::move(actHome);
  StartRoutine(&popup, popup.Reveal());
  AudioManager::instance->PlaySound(SoundState::lose);
}

Routine PopupLose_Tower::Reveal() {
  TweenAnchoredY(*title, -400, 2);
  co_await Seconds(2);
  PopIn(*objHome, Ease::InOutQuad);
}

}  // namespace astrion

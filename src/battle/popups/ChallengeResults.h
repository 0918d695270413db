#pragma once

#include "battle/popups/ResultPopup.h"
#include "engine/time/Routine.h"

// The popups that end a tower battle and an endless run.
namespace astrion {

// Rewards that are granted as they are shown, and once more for a video. All but the title start hidden.
struct ChallengeResult {
  // The title arrives, then the rewards, the offer and at last the way out.
  Routine Reveal(float titleY);
  // Asks for the video; when it has been watched, grants the rewards again and goes home.
  void DoubleForVideo(Owner popup);
  void HideX2Reward() { objX2Reward->SetActive(false); }
  void UpdateUIX2(int extra = 1) const { rewardRows.UpdateUIX2(extra); }

  Ref<Node> title, objReward, objX2Reward, objHome;
  RewardRows rewardRows;
  Action actHome;
};

class PopupWin_Tower : public BannerPopup<PopupWin_Tower>, public ChallengeResult {
 public:
  static void Show(std::span<const Reward> rewards, Action actHome);

  void ButtonHome() { LeaveBy(actHome); }
  void ButtonX2();
};

class PopupGameOverEndless : public Popup<PopupGameOverEndless>, public ChallengeResult {
 public:
  static void Show(std::span<const Reward> rewards, Action actHome);

  void ButtonHome() { actHome(); }
  void ButtonX2Video() { DoubleForVideo(this); }

  Ref<Node> objTextNotReward;
};

class PopupLose_Tower : public BannerPopup<PopupLose_Tower> {
 public:
  static void Show(Action actHome);

  void ButtonHome() { LeaveBy(actHome); }

  Ref<Node> title, objHome;

 private:
  Routine Reveal();

  Action actHome;
};

}  // namespace astrion

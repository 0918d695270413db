#pragma once

#include "battle/popups/ResultPopup.h"
#include "engine/time/Jobs.h"

namespace astrion {

class ItemWinSteak;
class Label;

// A lost story level. It costs one step of the win streak, unless a video is watched to keep it.
class PopupLose : public BannerPopup<PopupLose> {
 public:
  static void Show(Action actHome, Action actMap, Action actTryAgain, Action actUpgrade);

  void ButtonHome() { LeaveBy(actHome); }
  void ButtonMap() { LeaveBy(actMap); }
  void ButtonTryAgain() { LeaveBy(actTryAgain); }
  void ButtonUpgrade() { LeaveBy(actUpgrade); }
  void OnRewardVideo();
  void OnNoThanks();

  // All but the title start hidden; the home button is one of `buttons`.
  Ref<Node> title, winSteak, objVideo, objNoThanks, buttons, objButtonHome;
  std::vector<Ref<ItemWinSteak>> winSteakList;
  Ref<Label> txtReward;

 private:
  Routine Reveal();
  void KeepStreak();

  Action actHome, actMap, actTryAgain, actUpgrade;
  Job revealing;
  int streakBefore = 0;
};

}  // namespace astrion

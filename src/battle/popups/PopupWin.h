#pragma once

#include "battle/popups/ResultPopup.h"
#include "engine/time/Routine.h"

namespace astrion {

class ItemWinSteak;
class Label;

// A won story level or tutorial fight. It grants its rewards as it opens, and then reveals itself in steps.
class PopupWin : public BannerPopup<PopupWin> {
 public:
  static void Show(bool isTut, int star, std::span<const Reward> rewards, Action actHome, Action actNext,
                   Action actWatchVideo);

  void UpdateUIX2(int extra) { rewardRows.UpdateUIX2(extra); }
  void HideButtonX2Reward() { objButtonX2Reward->SetActive(false); }

  void ButtonHome() { LeaveBy(actHome); }
  void ButtonNext() { LeaveBy(actNext); }
  void ButtonWatchVideo() { actWatchVideo(); }
  void OnClickHero() { GoToHeroScreen(); }
  void ShowButton();

  // All but the title start hidden.
  Ref<Node> title, objTrainingDone, objWinSteak, objReward, objButtonX2Reward, buttonList;
  Ref<Node> objButtonHome, objHero, objNext;  // in `buttonList`
  std::vector<Ref<Node>> objStars;
  std::vector<Ref<ItemWinSteak>> winSteakList;
  RewardRows rewardRows;
  Ref<Label> txtX2;

 private:
  Routine Reveal(bool isTut);
  Routine RevealStars(int star);
  Routine RevealWinnings();

  Action actHome, actNext, actWatchVideo;
};

}  // namespace astrion

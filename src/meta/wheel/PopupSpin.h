#pragma once

#include <vector>

#include "core/ui/BasePopup.h"

namespace astrion {

class ItemReward;
class Label;
class SpinRewardController;

// The lucky wheel: one free spin a day, and any number for gems or for a video.
class PopupSpin : public Popup<PopupSpin> {
 public:
  static void Show() { Open(); }
  // Draws a sector by the table's chances.
  static int ReturnRewardIndex();

  void Init() override;
  void Hide() override;

  void ButtonFreeSpin();
  void ButtonGemSpin();
  void ButtonVideoSpin();
  void ButtonClose();

  void SetSpinning(bool value);
  void OnDrawn(int index);
  void ShowReward(int index);

  bool isSpining = false;  // from the start of a spin until its reward is offered
  bool isFreeSpin = false;
  int priceGemSpin = 5;

  Ref<SpinRewardController> _SpinReward;
  std::vector<Ref<ItemReward>> itemSpins;  // by sector
  Ref<Label> txtPriceGem;
  Ref<Node> objPanel;  // keeps touches off while the wheel turns
  Ref<Node> objButtonFreeSpin, objButtonClose;

 private:
  void Spin();
  void SpinForVideo();
  void AfterClaim();

  bool isPrizeOwed = false;
  int spinsDue = 0;  // earned by videos that came while the wheel was turning
};

}  // namespace astrion

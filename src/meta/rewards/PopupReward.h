#pragma once

#include "core/ui/BasePopup.h"
#include "engine/time/Jobs.h"
#include "meta/rewards/ItemReward.h"

namespace astrion {

// Shows what the player has earned. It grants nothing and never closes itself: its opener's actions do
// both, so open it through `ClaimOrMultiply`.
class PopupReward : public Popup<PopupReward> {
 public:
  // For so many seconds a video is the only way to claim.
  static constexpr float kClaimDelay = 2.5f;

  // The video button comes with a video action. The claim button comes after a pause, an OK button at once.
  static void Show(std::vector<Reward> rewards, Action claimCallBack, Action x2RewardCallBack,
                   bool isShowButtonOk);

  void Init() override;
  void ButtonClaim() { claimCallBack(); }
  void ButtonVideoX2Reward() { x2RewardCallBack(); }

  // Tells one showing from the next.
  int Showing() const { return showing; }

  std::vector<Ref<ItemReward>> itemRewards;
  Ref<Node> objButtonX2Reward, objButtonClaim, objButtonOk;
  Ref<Label> txtX2;

 private:
  void DelayShowClaim() { objButtonClaim->SetActive(true); }
  void UpdateUI();

  std::vector<Reward> rewards;
  Action claimCallBack, x2RewardCallBack;
  bool isShowButtonOk = false;
  Job claimDelay;
  int showing = 0;
};

}  // namespace astrion

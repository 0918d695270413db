#pragma once

#include "core/ui/BasePopup.h"
#include "engine/base/Signal.h"
#include "engine/time/Jobs.h"

namespace astrion {

class Image;
class Label;

// Shows what the online-time clock has earned, and pays it out once an hour has gone by.
class PopupRewardOnline : public Popup<PopupRewardOnline> {
 public:
  static void Show() { Open(); }
  // Raised after every claim.
  static Signal<>& OnChangeRedPoint();

  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnFocus(bool hasFocus) override;

  void BtnCloseClick() { Dissmiss(); }
  void BtnClaimClick() { Pay("Claim", 1); }
  void RewardX2Click();

  Ref<Label> txtTimePlay, txtGold, txtGem, txtRemaining, txtX2;
  Ref<Image> imgWaited;
  Ref<Node> objRemaining, objReceive, objClaim;

 private:
  void UpdateEarnings();
  void UpdateGold();
  void UpdateGem();
  void UpdateText();
  void DelayShowClaim() { objClaim->SetActive(true); }
  void Pay(const char* way, int multiple);

  int x2 = 1;
  int shownTime = -1;
  Job claimDelay;
};

}  // namespace astrion

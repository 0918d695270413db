/*
 * Opens the reward popup with its opener's actions and decides which buttons appear and when.
 * `Show` fills in the contents, while `Init` counts the showing and times the claim button.
 */
#include "meta/rewards/PopupReward.h"

#include "core/glue/AdsManager.h"
#include "core/tutorial/TutManager.h"
#include "engine/ui/Label.h"

namespace astrion {

void PopupReward::Show(std::vector<Reward> rewards, Action claimCallBack, Action x2RewardCallBack,
                       bool isShowButtonOk) {
  // `Init` reads this flag to choose whether to time the claim button, so it must be set before
  // the popup opens.
  Instance().isShowButtonOk = isShowButtonOk;
  PopupReward& popup = Open();
  popup.claimCallBack = std::move(claimCallBack);
  popup.x2RewardCallBack = std::move(x2RewardCallBack);
  popup.rewards = std::move(rewards);
  popup.UpdateUI();
}

void PopupReward::Init() {
  BasePopup::Init();
  ++showing;
  txtX2->text = AdsManager::Instance->GetTextX2();

  claimDelay.Stop();  // one left over from the last showing would bring the button early
  const bool isTaught =
      TutManager::CheckIsTut(TutState::tut_1_DailyGift) || TutManager::CheckIsTut(TutState::tut_5_TutSpin);
  // The button is hidden again at each opening, or it would still be there from the last one. The
  // two lessons show it at once, since they point at it.
  objButtonClaim->SetActive(isTaught);
  if (isTaught) {
    TutManager::instance->UpdateTut(objButtonClaim, true);
  } else if (!isShowButtonOk) {
    claimDelay = CallAfter(this, kClaimDelay, [this] { DelayShowClaim(); });
  }
}

void PopupReward::UpdateUI() {
  // An empty action means there is no video on offer.
  objButtonX2Reward->SetActive(static_cast<bool>(x2RewardCallBack));
  objButtonOk->SetActive(isShowButtonOk);
  ShowRewards(itemRewards, rewards);
}

}  // namespace astrion

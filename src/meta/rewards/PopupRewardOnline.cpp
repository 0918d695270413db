/*
 * Shows the time played and the gold and gems it has earned, and pays them out as they are or
 * multiplied by a video. `Update` follows the clock while the popup is open, and the clock's
 * signals refresh the amounts and swap the waiting view for the claim view. Both ways to claim end
 * in `Pay`, which resets the clock and then tells the listeners of `OnChangeRedPoint`.
 */
#include "meta/rewards/PopupRewardOnline.h"

#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/progress/DataManager.h"
#include "core/ui/Utilss.h"
#include "engine/base/PerRun.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/rewards/Claim.h"
#include "meta/rewards/PopupReward.h"

namespace astrion {
namespace {

const TimeReward& OnlineClock() { return DataManager::instance->timeReward; }

std::string TimePlayed(int seconds) {
  return "Total Playing: <color=aqua>" + Utilss::ConvertStringToTime(seconds) + "</color>";
}

}  // namespace

Signal<>& PopupRewardOnline::OnChangeRedPoint() {
  struct Claimed : Signal<> {};
  return PerRun<Claimed>();
}

void PopupRewardOnline::Init() {
  BasePopup::Init();
  txtX2->text = AdsManager::Instance->GetTextX2();
  // The multiple is fixed together with the label above, and the video pays this value even if a
  // fresh answer would differ by then.
  x2 = TaperingMultiple();
  // No clock time equals -1, so the call below fills the labels even if the time has not moved
  // since the last opening.
  shownTime = -1;
  Update();
  UpdateEarnings();

  // `UpdateEarnings` has just set this node by whether the reward is due, so the test must come
  // after it. The claim button is held back only when there is something to claim.
  if (!objReceive->IsActive()) return;
  objClaim->SetActive(false);
  claimDelay.Stop();
  claimDelay = CallAfter(this, PopupReward::kClaimDelay, [this] { DelayShowClaim(); });
}

void PopupRewardOnline::OnEnable() {
  BasePopup::OnEnable();
  TimeReward::Signals& clock = TimeReward::Events();
  clock.OnChangeTime.Subscribe(this, [this] { UpdateText(); });
  clock.OnChangeGoldReward.Subscribe(this, [this] { UpdateGold(); });
  clock.OnChangeGemReward.Subscribe(this, [this] { UpdateGem(); });
}

void PopupRewardOnline::OnDisable() {
  // These are the three signals that `OnEnable` subscribes to. One added there must be added here,
  // or it would go on calling a disabled popup.
  TimeReward::Signals& clock = TimeReward::Events();
  for (Signal<>* change : {&clock.OnChangeTime, &clock.OnChangeGoldReward, &clock.OnChangeGemReward})
    change->Unsubscribe(this);
}

void PopupRewardOnline::Update() {
  const int time = OnlineClock().time();
  if (time == shownTime) return;  // the clock stops at a full day, which is then shown once
  shownTime = time;
  txtTimePlay->text = TimePlayed(time);
  if (time >= Data::timeClaim) return;
  txtRemaining->text = Utilss::ConvertStringToTime(Data::timeClaim - time) + "\n Remaining";
  // The cast keeps the fraction: a quarter of the wait gives 0.25, where whole-number division
  // would give 0 until the end.
  imgWaited->fillAmount = static_cast<float>(time) / Data::timeClaim;
}

// The store may hear of the focus after this popup does, and only then counts the time away.
void PopupRewardOnline::OnFocus(bool hasFocus) {
  if (hasFocus) Post({this, [this] { UpdateEarnings(); }});
}

void PopupRewardOnline::UpdateEarnings() {
  UpdateGold();
  UpdateGem();
  UpdateText();
}

void PopupRewardOnline::UpdateGold() { txtGold->text = std::to_string(OnlineClock().gold); }
void PopupRewardOnline::UpdateGem() { txtGem->text = std::to_string(OnlineClock().gem); }

void PopupRewardOnline::UpdateText() {
  const bool isDue = OnlineClock().time() >= Data::timeClaim;
  objReceive->SetActive(isDue);
  objRemaining->SetActive(!isDue);
}

void PopupRewardOnline::RewardX2Click() {
  AdsManager::Instance->ShowVideoInGameX2({this, [this] { Pay("ClaimVideo", x2); }});
}

void PopupRewardOnline::Pay(const char* way, int multiple) {
  DataManager& progress = *DataManager::instance;
  AnalyticManager::Log("event_timereward", {way, 1});
  // Both amounts are read from the clock at the time of payment, so the reset must come after
  // them. The signal goes last, when listeners find the clock already reset.
  progress.AddGem(OnlineClock().gem * multiple);
  progress.AddGold(OnlineClock().gold * multiple);
  progress.ResetTimeReward();
  UpdateEarnings();
  OnChangeRedPoint().Emit();
}

}  // namespace astrion

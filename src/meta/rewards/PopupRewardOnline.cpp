#include "meta/rewards/PopupRewardOnline.h"

#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/progress/DataManager.h"
#include "core/ui/Utilss.h"
#include "engine/base/PerRun.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/rewards/Claim.h"

namespace astrion {
namespace {

const TimeReward& OnlineClock() { return DataManager::instance->timeReward; }

std::array<Signal<>*, 3> ClockChanges() {
  TimeReward::Signals& events = TimeReward::Events();
  return {&events.OnChangeTime, &events.OnChangeGoldReward, &events.OnChangeGemReward};
}

}  // namespace

Signal<>& PopupRewardOnline::OnChangeRedPoint() {
  struct Claimed : Signal<> {};
  return PerRun<Claimed>();
}

void PopupRewardOnline::Init() {
  constexpr float kClaimDelay = 2.5f;
  BasePopup::Init();
  txtX2->text = AdsManager::Instance->GetTextX2();
  x2 = TaperingMultiple();
  txtTimePlay->text = Utilss::ConvertStringToTime(OnlineClock().time());
  shownTime = -1;
  Update();
  UpdateEarnings();

  if (!objReceive->IsActive()) return;
  objClaim->SetActive(false);
  claimDelay.Stop();
  claimDelay = CallAfter(this, kClaimDelay, [this] { objClaim->SetActive(true); });
}

void PopupRewardOnline::OnEnable() {
  BasePopup::OnEnable();
  for (Signal<>* change : ClockChanges()) change->Subscribe(this, [this] { UpdateEarnings(); });
}

void PopupRewardOnline::OnDisable() {
  for (Signal<>* change : ClockChanges()) change->Unsubscribe(this);
}

void PopupRewardOnline::Update() {
  const int time = OnlineClock().time();
  if (time == shownTime || time >= Data::fullTime) return;
  shownTime = time;
  txtTimePlay->text = "Total Playing: <color=aqua>" + Utilss::ConvertStringToTime(time) + "</color>";
  if (time >= Data::timeClaim) return;
  txtRemaining->text = Utilss::ConvertStringToTime(Data::timeClaim - time) + "\n Remaining";
  imgWaited->fillAmount = static_cast<float>(time) / Data::timeClaim;
}

// The store may hear of the focus after this popup does, and only then counts the time away.
void PopupRewardOnline::OnFocus(bool hasFocus) {
  if (hasFocus) Post({this, [this] { UpdateEarnings(); }});
}

void PopupRewardOnline::UpdateEarnings() {
  txtGold->text = std::to_string(OnlineClock().gold);
  txtGem->text = std::to_string(OnlineClock().gem);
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
  progress.AddGem(OnlineClock().gem * multiple);
  progress.AddGold(OnlineClock().gold * multiple);
  progress.ResetTimeReward();
  UpdateEarnings();
  OnChangeRedPoint().Emit();
}

}  // namespace astrion

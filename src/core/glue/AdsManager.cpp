/*
 * Decides whether an ad may show and which slot supplies it, and pays the reward of a video that
 * was earned. The constructor wires the slots' callbacks, and the loads start later through
 * InitAds, LoadVideo and ReShowBanner. A video request goes to the wanted slot, then to the other
 * video slot, then to a backup load behind a waiting popup. The three paths meet in PlayVideo,
 * which keeps the reward until the video closes. Two counters kept in Prefs steer the opening ad
 * and the size of the bonus.
 */
#include "core/glue/AdsManager.h"

#include <fmt/format.h>

#include "core/flow/Controller.h"
#include "core/flow/Persistent.h"
#include "core/glue/AnalyticManager.h"
#include "core/popups/SystemPopups.h"
#include "core/progress/DataManager.h"
#include "core/rules/Saturate.h"
#include "core/ui/Utilss.h"
#include "engine/base/Random.h"
#include "engine/store/Prefs.h"
#include "engine/time/DateTime.h"

namespace astrion {
namespace {

constexpr int kFirstLevelWithInterstitials = 4;
constexpr int kLastLevelWithLargeBonus = 14;
constexpr float kBackupPatience = 15;

bool HasBoughtPack() { return Prefs::GetInt(KeyDatas::KEY_BUY_IAP) == 1; }
int EasyFrontier() { return DataManager::instance->Frontier(ModeState::easy); }

}  // namespace

// Event names for one kind of request: made, played from the wanted slot, and played from the
// other slot in its place.
struct AdsManager::VideoEvents {
  const char *called, *shown, *swapped;
};

AdsManager::AdsManager()
    : bannerView(adsSetting, &AdsSetting::banners, AdFormat::banner),
      interstitial(adsSetting, &AdsSetting::popups, AdFormat::interstitial,
                   {"BREAK_HIGH-1000001", "BREAK_MID-1000002", "BREAK_LOW-1000003"}),
      interstitialOpen(adsSetting, &AdsSetting::openPopups, AdFormat::interstitial),
      rewardedAdInGame(adsSetting, &AdsSetting::videos, AdFormat::video,
                       {"VIDEO_HIGH-2000001", "VIDEO_MID-2000002", "VIDEO_LOW-2000003"}),
      rewardedAdx2(adsSetting, &AdsSetting::x2Videos, AdFormat::video,
                   {"BONUS_HIGH-3000001", "BONUS_MID-3000002", "BONUS_LOW-3000003"}) {
  // The flag is read when the load ends, so a banner asked for earlier stays hidden if the flag
  // was cleared in between.
  bannerView.onLoaded = {this, [this] { isShowBanner ? bannerView.Show() : bannerView.Hide(); }};
  // The in-game interstitial is not reloaded on closing; RequestPopup does that.
  for (AdSlot* slot : {&bannerView, &interstitialOpen})
    slot->onClosed = {this, [slot] { slot->LoadFirst(); }};
  for (AdSlot* video : {&rewardedAdInGame, &rewardedAdx2}) {
    video->onEarnedReward = {this, [this] { isReward = true; }};
    video->onClosed = {this, [this, video] { OnVideoClosed(*video); }};
  }
}

void AdsManager::Awake() {
  if (!BecomePersistentInstance(*this, Instance)) return;
  countVideoX2 = Prefs::GetInt(KeyDatas::KEY_VIDEO_X2);
  countClickVideo = Prefs::GetInt(KeyDatas::KEY_WATCH_VIDEO);
}

void AdsManager::InitAds() {
  Ads::instance->Initialize();
  interstitialOpen.LoadFirst();
  interstitial.LoadFirst();
}

void AdsManager::LoadVideo() {
  rewardedAdInGame.LoadFirst();
  rewardedAdx2.LoadFirst();
}

void AdsManager::ShowPopupOpen() {
  // The pack is checked first because isCheckOpenApp may reset the video count.
  if (HasBoughtPack() || !isCheckOpenApp()) return;
  if (interstitialOpen.IsLoaded()) {
    if (!isFocus) return;
    interstitialOpen.Show();
    AnalyticManager::LogEventAds(Config::EVENT_SHOW_POPUP_OPEN);
  }
  AnalyticManager::LogEventAds(Config::EVENT_CALL_POPUP_OPEN);
}

// A newcomer is spared the opening ad, and so is a player who watches videos.
bool AdsManager::isCheckOpenApp() {
  if (countClickVideo == 0) return Prefs::GetInt(KeyDatas::KEY_FIRST_OPEN_APP, 1) == 0;
  // At a count of 1 about half of the calls pass and set it back to 0; from 2 on the answer stays
  // false.
  if (countClickVideo != 1 || Random::Range(1, 100) >= 50) return false;
  SetCountClickVideo(0);
  return true;
}

void AdsManager::RequestPopup() {
  if (!interstitial.IsLoaded()) interstitial.LoadFirst();
}

void AdsManager::ShowPopupInGame() {
  const double now = WallClock::Current().UnixSeconds();
  // lastTimePopup starts far in the past, so the first call gets through. A call that passes
  // restarts the interval even if no ad shows.
  if (now - lastTimePopup < Controller::instance->timeInterval) return;
  lastTimePopup = now;
  if (EasyFrontier() < kFirstLevelWithInterstitials || HasBoughtPack()) return;

  AnalyticManager::LogEventAds(Config::EVENT_CALL_POPUP_INGAME);
  if (!isFocus) return;
  if (interstitial.IsLoaded()) {
    AnalyticManager::LogEventAds(Config::EVENT_SHOW_POPUP_INGAME);
    interstitial.Show();
  } else if (interstitialOpen.IsLoaded()) {
    AnalyticManager::LogEventAds(Config::EVENT_SHOW_POPUP_OPEN);
    interstitialOpen.Show();
  }
}

void AdsManager::ReShowBanner() {
  if (HasBoughtPack()) return;
  bannerView.Exists() ? bannerView.Show() : bannerView.LoadFirst();
}

void AdsManager::DestroyBanner() { bannerView.Hide(); }

void AdsManager::ShowVideoInGame(Action reward) {
  ShowVideo(rewardedAdInGame, rewardedAdx2,
            {Config::EVENT_CALL_VIDEO_InGame, Config::EVENT_SHOW_VIDEO_InGame, "InGameToX2"}, reward);
}

void AdsManager::ShowVideoInGameX2(Action reward) {
  ShowVideo(rewardedAdx2, rewardedAdInGame,
            {Config::EVENT_CALL_VIDEO_X2, Config::EVENT_SHOW_VIDEO_X2, "X2ToInGame"}, reward);
}

void AdsManager::ShowVideo(AdSlot& wanted, AdSlot& other, const VideoEvents& names, const Action& reward) {
  AnalyticManager::LogEventAds(names.called);
  if (wanted.IsLoaded()) {
    // Without focus the request ends here and the reward is dropped.
    if (isFocus) PlayVideo(wanted, names.shown, reward);
  } else if (other.IsLoaded()) {
    if (isFocus) PlayVideo(other, names.swapped, reward);
  } else {
    LoadBackupVideo(wanted, names.shown, reward);
  }
}

void AdsManager::PlayVideo(AdSlot& video, const char* event, const Action& reward) {
  AnalyticManager::LogEventAds(event);
  callbackVideoInGame = reward;
  video.Show();
}

void AdsManager::LoadBackupVideo(AdSlot& video, const char* event, const Action& reward) {
  AnalyticManager::LogEventAds("CallVideoBackup");
  // The reward is captured by value because this may run after the call has returned.
  video.LoadBackup({this, [this, &video, event, reward] {
                      AnalyticManager::LogEventAds("ShowVideoBackup");
                      PopupLoadingAds::Dissmiss();
                      PlayVideo(video, event, reward);
                    }});
  PopupLoadingAds::Show();
  // On real time: the popup has no button, and would shut the player out of a paused game for good.
  backupWait.Stop();
  // The earlier wait had to be stopped, or it would close this popup before its 15 seconds are up.
  // A failed backup load is not followed up, so this wait is also what closes the popup then.
  backupWait =
      StartRoutine(this, Utilss::delayCoroutineRealtime({this, PopupLoadingAds::Dissmiss}, kBackupPatience));
}

// A video watched to the end counts even when the reward's owner is gone and the reward is not paid.
void AdsManager::OnVideoClosed(AdSlot& video) {
  // The exchanges clear the flag and the reward, so one video cannot pay twice.
  if (std::exchange(isReward, false)) {
    Post(std::exchange(callbackVideoInGame, {}));
    SetCountClickVideo(SaturatedSum(countClickVideo, 1));
  }
  video.LoadFirst();
}

void AdsManager::SetCountClickVideo(int count) {
  countClickVideo = count;
  Prefs::SetInt(KeyDatas::KEY_WATCH_VIDEO, count);
}

X2_TYPE AdsManager::CheckTypeX2Reward(int level) const {
  // With no bonus video saved yet, level 14 gives x5 and level 15 gives x2.
  if (level > kLastLevelWithLargeBonus) return X2_TYPE::x2;
  return countVideoX2 == 0 ? X2_TYPE::x5 : countVideoX2 == 1 ? X2_TYPE::x3 : X2_TYPE::x2;
}

std::string AdsManager::GetTextX2() const {
  // The enum holds the extra share, so 1 is added for the total: x5 is 4 and reads "500%".
  return fmt::format("Receive {}00% reward bonus", static_cast<int>(CheckTypeX2Reward(EasyFrontier())) + 1);
}

void AdsManager::SaveWatchVideoX2() {
  AddToCount(countVideoX2, 1);
  Prefs::SetInt(KeyDatas::KEY_VIDEO_X2, countVideoX2);
}

}  // namespace astrion

#pragma once

#include "core/glue/AdSlot.h"
#include "engine/scene/Component.h"
#include "engine/time/Jobs.h"

namespace astrion {

// How many times more a bonus video grants a reward that has been granted once.
enum class X2_TYPE { x2 = 1, x3 = 2, x5 = 4 };

// Decides when an ad shows, and pays for the videos that were watched out.
class AdsManager : public Component {
 public:
  static inline Ref<AdsManager> Instance;

  AdsManager();

  void InitAds();
  void LoadVideo();

  // Interstitials and the banner, which end with the first pack.
  void ShowPopupOpen();
  void RequestPopup();
  void ShowPopupInGame();
  void ReShowBanner();
  void DestroyBanner();

  // The reward runs in the frame after the video closes, if it was earned and its owner is still there.
  void ShowVideoInGame(Action reward);
  void ShowVideoInGameX2(Action reward);

  // The first two bonus videos are worth more, early in the story. The level is the easy frontier.
  X2_TYPE CheckTypeX2Reward(int level) const;
  std::string GetTextX2() const;
  void SaveWatchVideoX2();

  AdsSetting adsSetting;
  bool isShowBanner = false;  // whether a banner that finishes loading now may show
  int countEndGame = 0;

  void Awake() override;
  void OnFocus(bool hasFocus) override { isFocus = hasFocus; }

 private:
  struct VideoEvents;

  bool isCheckOpenApp();
  void ShowVideo(AdSlot& wanted, AdSlot& other, const VideoEvents& names, const Action& reward);
  void PlayVideo(AdSlot& video, const char* event, const Action& reward);
  void LoadBackupVideo(AdSlot& video, const char* event, const Action& reward);
  void OnVideoClosed(AdSlot& video);
  void SetCountClickVideo(int count);

  AdSlot bannerView, interstitial, interstitialOpen, rewardedAdInGame, rewardedAdx2;
  Action callbackVideoInGame;
  Job backupWait;
  bool isReward = false;
  bool isFocus = true;
  int countClickVideo = 0, countVideoX2 = 0;
  double lastTimePopup = -1e9;
};

}  // namespace astrion

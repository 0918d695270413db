#include "core/glue/AdsManager.h"
#include "core/ui/PopupManager.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "support/GameTest.h"
#include "support/Save.h"

namespace astrion {
namespace {

using Names = std::vector<std::string>;
using enum LocalAds::Behaviour;

// A provider that answers only when the test tells it to.
struct SlowAds : Ads {
  struct SlowAd : Ad {
    bool IsLoaded() const override { return false; }
    void Show() override {}
    void Hide() override {}
  };

  void Initialize() override {}
  std::string DeviceId() const override { return "bench"; }
  std::unique_ptr<Ad> Load(const AdRequest& request, AdEvents events) override {
    ids.push_back(request.unitId);
    // Keeps the callbacks of the newest request alone, so a failure reported by the test belongs
    // to that one.
    latest = std::move(events);
    return std::make_unique<SlowAd>();
  }

  Names ids;
  AdEvents latest;
};

class Advertising : public GameTest {
 protected:
  // Level 4 is enough for interstitials in the test below, while level 3 gets none.
  static Save Veteran(int level = 4) { return Save().PastTutorial().GiftClaimedToday().EasyLevel(level); }
  static AdsManager& Manager() { return *AdsManager::Instance; }

  void Begin(const Save& save = Veteran()) {
    Start(save);
    driver->TakeEvents();
  }
  Action Reward() {
    // The driver is the owner here and lasts as long as the test, so the reward is free to run.
    return {*driver, [this] { ++rewards; }};
  }

  int rewards = 0;
};

TEST_F(Advertising, AVideoHoldsTheGameAndPaysOnlyWhenWatchedOut) {
  Begin();
  driver->SetAds(manual);
  // The amount paid is a running total: 4.8 seconds earn nothing, 5.1 earn one reward, and leaving
  // after 1 second adds none.
  for (const auto& [seconds, paid] : {std::pair{4.8, 0}, {5.1, 1}, {1.0, 1}}) {
    const double before = Time::Elapsed();
    Manager().ShowVideoInGame(Reward());
    Step(seconds);
    EXPECT_EQ(Time::Elapsed(), before);
    EXPECT_FALSE(Application::HasFocus());
    Tap("AdOverlay.ButtonClose");
    Step(0.1);
    EXPECT_EQ(rewards, paid) << seconds;
    EXPECT_EQ(Prefs::GetInt("key_watch_video"), paid);
  }
  EXPECT_EQ(TakeEvents("ad"), Names(3, "video"));
}

TEST_F(Advertising, WithNoVideoToBeHadThePlayerWaitsFifteenSecondsEvenInAPausedGame) {
  Begin();
  driver->SetAds(fail);
  // Game time stands still, so the wait has to be counted in real time: the popup is there after
  // 14.5 seconds and gone after 15.5.
  Time::SetScale(0);
  Manager().ShowVideoInGameX2(Reward());
  Step(14.5);
  EXPECT_TRUE(Look().HasPopup("PopupLoadingAds"));
  Step(1);
  EXPECT_FALSE(Look().HasPopup("PopupLoadingAds"));
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(TakeEvents("analytics"), (Names{"CallVideoX2", "CallVideoBackup"}));
}

TEST_F(Advertising, AMissingVideoFallsBackToTheOtherAndThenToAFreshLoad) {
  Begin();
  const auto watch = [&] {
    Manager().ShowVideoInGame(Reward());
    Step(0.2);
    return TakeEvents("analytics");
  };
  const auto watchAndFailToReload = [&] {
    Manager().ShowVideoInGame(Reward());
    // Set once the video is already showing, so this one still pays but the load that follows it
    // fails.
    driver->SetAds(fail);
    Step(0.2);
    driver->SetAds(reward);
    return TakeEvents("analytics");
  };
  EXPECT_EQ(watchAndFailToReload(), (Names{"CallVideoInGame", "ShowVideoInGame"}));
  EXPECT_EQ(watchAndFailToReload(), (Names{"CallVideoInGame", "InGameToX2"}));
  // Both stocks are used up by now: the first call spent the one for the game, the second the one
  // for X2. This call has to load afresh, and is allowed to succeed.
  EXPECT_EQ(watch(), (Names{"CallVideoInGame", "CallVideoBackup", "ShowVideoBackup", "ShowVideoInGame"}));
  EXPECT_EQ(rewards, 3);
  EXPECT_FALSE(Look().HasPopup("PopupLoadingAds"));
}

TEST_F(Advertising, ARewardWhoseOwnerIsGoneDoesNotRunThoughTheVideoCounts) {
  Begin();
  driver->SetAds(manual);
  auto owner = std::make_unique<Object>();
  Manager().ShowVideoInGame({*owner, [this] { ++rewards; }});
  Step(5.1);
  // The owner goes after the video has run its time but before it is closed, which is when the
  // reward would run.
  owner.reset();
  Tap("AdOverlay.ButtonClose");
  Step(0.2);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(Prefs::GetInt("key_watch_video"), 1);
}

TEST_F(Advertising, FailedLoadsStepDownTheRemoteListOnceAndTheBackupAsksForItsLastId) {
  Begin();
  SlowAds slow;
  // Swapped in after the start, so requests made while starting are not in the list.
  Ads::instance = slow;
  Manager().LoadVideo();
  for (int failure = 0; failure < 3; ++failure) slow.latest.failedToLoad();
  Manager().ShowVideoInGame(Reward());
  slow.latest.failedToLoad();
  // Four different ids in all: neither the repeated failures nor the one after the backup's
  // request start the list over.
  EXPECT_EQ(slow.ids, (Names{"tips/video-high", "tips/bonus-video-high", "tips/bonus-video", "tips/video"}));
}

TEST_F(Advertising, InterstitialsKeepTheirIntervalAndSpareBeginnersAndBuyers) {
  const std::pair<Save, std::size_t> cases[] = {
      {Veteran(4), 2}, {Veteran(3), 0}, {Veteran(4).Set("key_buy_iap", 1), 0}};
  for (const auto& [save, shown] : cases) {
    Begin(save);
    // The calls come at 0, 29 and 31 seconds. Two adverts mean that the second call was too early
    // and the third was not.
    for (const int wait : {29, 2, 1}) {
      Manager().ShowPopupInGame();
      Step(wait);
    }
    EXPECT_EQ(TakeEvents("ad"), Names(shown, "interstitial"));
  }
}

TEST_F(Advertising, TheOpeningAdSparesTheFirstRunAndThoseWhoWatchVideos) {
  const std::pair<Save, std::size_t> cases[] = {
      {Veteran(), 0},
      {Veteran().Set("first_openApp", 1), 1},
      {Veteran().Set("first_openApp", 1).Set("key_watch_video", 2), 0}};
  for (const auto& [save, shown] : cases) {
    Begin(save);
    Manager().ShowPopupOpen();
    EXPECT_EQ(TakeEvents("ad").size(), shown);
  }
}

TEST_F(Advertising, TheFirstBonusVideosAreWorthMoreEarlyInTheStory) {
  Begin(Veteran(14));
  EXPECT_EQ(Manager().CheckTypeX2Reward(15), X2_TYPE::x2);
  for (const char* share : {"500", "300", "200", "200"}) {
    EXPECT_EQ(Manager().GetTextX2(), std::string("Receive ") + share + "% reward bonus");
    Manager().SaveWatchVideoX2();
    // The count of bonus videos must outlast a restart, or the text would stay at 500.
    Restart();
  }
}

TEST_F(Advertising, EveryTipCardFitsEveryWindow) {
  for (const Vec2& size : kWindowSizes) {
    // Set before the game starts, as each size gets a game of its own.
    settings.size = size;
    Begin();
    driver->SetAds(manual);
    for (int card = 0; card < 8; ++card) {
      Manager().ShowVideoInGame(Reward());
      Step(0.1);
      for (const auto& label : Look().labels) EXPECT_FALSE(label.overflows) << label.text;
      Tap("AdOverlay.ButtonClose");
      Step(0.1);
    }
  }
}

}  // namespace
}  // namespace astrion

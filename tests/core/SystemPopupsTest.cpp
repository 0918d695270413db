/*
 * Drives the settings, rating, gift, notice and quit popups of a started game through taps, keys,
 * focus changes and clock jumps, then checks what shows, what is stored and which events went out.
 * Each test first calls Start with a save from Player; Step then moves time on, often to just
 * before or after a popup closes.
 */
#include "core/audio/AudioManager.h"
#include "core/flow/Controller.h"
#include "core/glue/Config.h"
#include "core/popups/NotifiManager.h"
#include "core/popups/PopupRating.h"
#include "core/popups/PopupSetting.h"
#include "core/popups/SystemPopups.h"
#include "core/progress/DataManager.h"
#include "engine/ui/Control.h"
#include "engine/ui/Input.h"
#include "support/GameTest.h"
#include "support/Save.h"

namespace astrion {
namespace {

class SystemPopups : public GameTest {
 protected:
  static Save Player(int level = 11) { return Save().PastTutorial().GiftClaimedToday().EasyLevel(level); }
};

TEST_F(SystemPopups, TheVolumesApplyAtOnceAndSurviveARestart) {
  Start(Player());
  PopupSetting::Show();
  Step(0.5);
  const Rect track = Look().FindControl("PopupSetting.ChangeSoundValue")->rect;
  // Three tenths along the track and halfway down it, so the press should set the sound to 0.3.
  const Vec2 point = track.min + track.Size() * Vec2{0.3f, 0.5f};
  Input::PointerDown(0, point);
  Input::PointerUp(0, point);
  Step(0.1);
  Tap("PopupSetting.ButtonMusic");
  // The first pass checks the live volumes, the second what was read back after a crash. The
  // restart that ends it leaves the sound at 0.3 for the taps below.
  for (int run = 0; run < 2; ++run) {
    EXPECT_NEAR(AudioManager::instance->sound->Volume(), 0.3f, 0.01f);
    EXPECT_EQ(AudioManager::instance->music->Volume(), 0);
    CrashAndRestart();
  }

  PopupSetting::Show();
  // The first tap mutes the stored 0.3; the second brings back 0.7, not the volume held before
  // muting.
  for (const float volume : {0.f, 0.7f}) {
    Tap("PopupSetting.ButtonSound");
    EXPECT_EQ(Stored<Struct_Json::AudioData>().sound, volume);
  }
}

TEST_F(SystemPopups, StayingInTheStoreForEightSecondsEarnsTheGiftOnce) {
  struct Case {
    Save save;
    double secondsAway;
    std::vector<std::string> popups;
    int isRating;
  };
  // Eight seconds away at level 11 earns the gift, while 7.9 brings only a notice and leaves
  // isRating at 0. Level 10 sets isRating without a gift, and a player whose isRating is already 1
  // gets nothing more.
  const Case cases[] = {{Player(), 8, {"PopupGift"}, 1},
                        {Player(), 7.9, {"PopupNotification"}, 0},
                        {Player(10), 8, {}, 1},
                        {Player().Set("isRating", 1), 8, {}, 1}};
  for (const auto& [save, secondsAway, popups, isRating] : cases) {
    Start(save);
    Controller::instance->PercentShowRate = 100;
    const int gems = Saved().gem;
    PopupRating::Show(PopupRating::GoToStore("open", 1));
    Step(0.5);
    EXPECT_FALSE(CanTap("PopupRating.ButtonYes"));
    Tap("PopupRating.BtnClickStar#4");
    Tap("PopupRating.ButtonYes");
    EXPECT_EQ(TakeEvents("url").size(), 1u);

    driver->SetFocus(false);
    driver->MoveClock(secondsAway);
    driver->SetFocus(true);
    EXPECT_EQ(Look().popups, popups);
    EXPECT_EQ(Prefs::GetInt("isRating"), isRating);
    const bool hasGift = Look().HasPopup("PopupGift");
    if (hasGift) Tap("PopupGift.BtnOnClick");
    // Outlasts the two seconds of a notice, so the 7.9 second case also ends with no popup.
    Step(2.1);
    EXPECT_EQ(Saved().gem, gems + (hasGift ? 50 : 0));
    EXPECT_TRUE(Look().popups.empty());
  }
}

TEST_F(SystemPopups, ANoticeIsDroppedWhileAnotherShows) {
  Start(Player());
  NotifiManager::instance->ShowNotifi(NotifiState::notEnoughLvUnlockModeChallenge, 5);
  Step(0.5);
  NotifiManager::instance->ShowNotifi(NotifiState::notEnoughPurify);
  EXPECT_TRUE(Look().HasText("You must pass level 5 to unlock mode"));
  // Now 1.8 seconds after the first notice, which has gone, so the same request that was dropped
  // at 0.5 seconds is shown.
  Step(1.3);
  EXPECT_FALSE(Look().HasText("You must pass level 5 to unlock mode"));
  NotifiManager::instance->ShowNotifi(NotifiState::notEnoughPurify);
  Step(0.5);
  EXPECT_TRUE(Look().HasText("Not enough Purify"));
}

TEST_F(SystemPopups, ALaterMessageStaysItsWholeTwoSeconds) {
  Start(Player());
  PopupNotification::Show("first");
  Step(1.5);
  PopupNotification::Show("second");
  // This is 2.5 seconds after "first" and 1 after "second": a close still pending from the first
  // would have struck at 2.
  Step(1);
  EXPECT_TRUE(Look().HasPopup("PopupNotification")) << "the first one's close came and went";
  EXPECT_TRUE(Look().HasText("second"));
  Step(1.2);
  EXPECT_FALSE(Look().HasPopup("PopupNotification"));
}

TEST_F(SystemPopups, EscapeOnTheMenuAsksToQuitOverTheBanner) {
  Start(Player());
  Input::KeyDown(kEscapeKey);
  Input::KeyUp(kEscapeKey);
  Step(0.5);
  EXPECT_TRUE(Look().HasText("AD"));
  Tap("PopupExit.BtnCancelClick");
  EXPECT_FALSE(Look().HasText("AD"));

  Start(Player().Set("key_buy_iap", 1));
  Tap("UIMainMenu.ButtonExit");
  Tap("PopupExit.BtnOkClick");
  EXPECT_TRUE(TakeEvents("ad").empty());
  EXPECT_TRUE(driver->IsQuitRequested());
}

TEST_F(SystemPopups, EachFitsEveryWindow) {
  void (*const shows[])() = {PopupSetting::Show,
                             PopupLoadingAds::Show,
                             [] { PopupRating::Show({}); },
                             [] { PopupGift::Show(Config::txtGiftRate, {}); },
                             [] { PopupNotification::Show(Config::txtCancelRate); },
                             PopupExit::Show};
  for (const Vec2& size : kWindowSizes) {
    settings.size = size;
    for (const auto show : shows) {
      // A fresh game for each pair of size and popup keeps one popup from lying over the next.
      Start(Player());
      show();
      Step(0.5);
      ExpectSoundLayout();
    }
  }
}

}  // namespace
}  // namespace astrion

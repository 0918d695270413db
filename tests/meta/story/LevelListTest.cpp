/*
 * Drives the level list by tapping named controls and compares the result with the save the game
 * was opened on. `Open` starts on the list; each test then reads the view, the selections shared
 * through `Controller`, or the stored save. `EasyLevel(n)` puts the easy frontier at n: that level
 * can be tapped, the next cannot, and the n - 1 before it count as passed, with three stars each
 * unless a second argument says otherwise.
 */
#include "core/progress/DataManager.h"
#include "core/tutorial/TutManager.h"
#include "engine/ui/Input.h"
#include "support/MetaTest.h"

namespace astrion {
namespace {

class LevelList : public MetaTest {
 protected:
  void Open(const Save& save) { StartOn(StrScreen::uiSelectLevel, save); }

  // Takes the reward at its plain value, passing over the video that doubles it. The next reward
  // must already be earned, or there is no claim button to tap.
  void ClaimPlainly() {
    Tap("UISelectLevel.ButtonClaimStarReward");
    TapAndSettle("PopupReward.ButtonClaim");
  }
};

TEST_F(LevelList, NormalAndHardOpenBeyondEasyLevels20And30) {
  // The frontier itself is not yet passed, so 20 still keeps normal shut and 21 is the first value
  // that opens it; hard does the same at 30 and 31.
  const struct {
    int frontier;
    bool normal, hard;
  } cases[] = {{20, false, false}, {21, true, false}, {30, true, false}, {31, true, true}};
  for (const auto& [frontier, normal, hard] : cases) {
    Open(Settled().EasyLevel(frontier));
    EXPECT_EQ(CanTap("UISelectLevel.ButtonNormal"), normal) << frontier;
    EXPECT_EQ(CanTap("UISelectLevel.ButtonHard"), hard) << frontier;
  }
}

TEST_F(LevelList, EachDifficultyCentresItsOwnFrontierInEveryWindow) {
  const std::pair<const char*, int> tabs[] = {{"ButtonNormal", 17}, {"ButtonHard", 8}, {"ButtonEasy", 42}};
  for (const Vec2& size : kWindowSizes) {
    settings.size = size;
    // Both other tabs need an easy frontier past 30 before they can be tapped, which 42 provides.
    Open(Settled().EasyLevel(42).StoryLevel(ModeState::normal, 17).StoryLevel(ModeState::hard, 8, 1));
    for (const auto& [tab, frontier] : tabs) {
      TapAndSettle(std::string("UISelectLevel.") + tab);
      ASSERT_TRUE(CanTap(Level(frontier))) << tab;
      EXPECT_FALSE(CanTap(Level(frontier + 1))) << tab;
      EXPECT_NEAR(Look().FindControl(Level(frontier))->rect.Centre().x, size.x / 2, 2) << tab;
      ExpectSoundLayout();
    }
    Tap("UISelectLevel.ButtonHard");
    TapAndSettle("UISelectLevel.ButtonShowPopupStarReward");
    ExpectSoundLayout();
  }
}

TEST_F(LevelList, OnlyAVideoWatchedOutPowersUpTheBattle) {
  Open(Settled().EasyLevel(25).StoryLevel(ModeState::normal, 4));
  TapAndSettle("UISelectLevel.ButtonNormal");
  Tap(Level(3));
  // A skipped video must leave the popup open, since the same button is tapped again below, and
  // must not count: the daily total at the end is 1, not 2.
  driver->SetAds(LocalAds::Behaviour::skip);
  TapAndSettle("PopupFighting.ButtonVideo");
  EXPECT_FALSE(IsLeavingFor(SceneState::storyMode));

  driver->SetAds(LocalAds::Behaviour::reward);
  Tap("PopupFighting.ButtonVideo");
  WaitUntil([] { return IsLeavingFor(SceneState::storyMode); });
  EXPECT_EQ(Controller::instance->levelGameSelected, 3);
  EXPECT_EQ(Controller::instance->modeStateSelected, ModeState::normal);
  EXPECT_EQ(Controller::instance->gameBuff.powerBuff, 0.2f);
  EXPECT_EQ(Saved().DailyCount(DailyQuestId::watchVideo), 1);
}

TEST_F(LevelList, TheMouseWheelScrollsItBothWays) {
  Open(Settled().EasyLevel(25));
  // A positive turn moves towards level 1, a negative one towards 60. The second pass starts where
  // the first ended, and each level must be out of view beforehand or the scroll would prove
  // nothing.
  for (const auto& [notches, inView] : {std::pair{100.f, 1}, std::pair{-300.f, 60}}) {
    ASSERT_FALSE(HasControl(Level(inView)));
    Input::Wheel(settings.size / 2.f, notches);
    Settle();
    EXPECT_TRUE(HasControl(Level(inView))) << notches;
  }
}

TEST_F(LevelList, ALevelIsFoughtInItsOwnChaptersArena) {
  Open(Settled().EasyLevel(45));
  // Chapters hold ten levels and count from 0: (41 - 1) / 10 is 4, while (40 - 1) / 10 is 3.
  for (const auto& [level, chapter] : {std::pair{41, 4}, std::pair{40, 3}, std::pair{1, 0}}) {
    Tap(Level(level));
    EXPECT_EQ(Controller::instance->chapter, chapter) << level;
    Tap("PopupFighting.ButtonClose");
  }
}

TEST_F(LevelList, TheTutorialBringsTheFirstLevelIntoViewToPointAtIt) {
  Start(Settled().EasyLevel(30));
  Settle();
  // The tutorial step is set before the screen is shown, and its signal is sent only once the
  // screen is there to react.
  DataManager::instance->tutData = {.curTut = 2, .curState = TutState::tut_2_Campain};
  ScreenManager::instance->ShowScreen(StrScreen::uiSelectLevel);
  TutManager::instance->actTutState.Emit(TutState::tut_2_Campain);
  Settle();
  EXPECT_TRUE(CanTap(Level(1)));
  EXPECT_FALSE(CanTap("UISelectLevel.ButtonBack"));
}

TEST_F(LevelList, AStarRewardWaitsForItsStarsAndIsPaidOnce) {
  // Seven passed levels at two stars give 14, one short of the first reward.
  Open(Settled().EasyLevel(8, 2));
  EXPECT_TRUE(Shows("14/15"));
  EXPECT_FALSE(HasControl("UISelectLevel.ButtonClaimStarReward"));

  // Six passed levels at three stars give 18, shown capped as 15/15. After the claim the same 18
  // count towards 30, so claiming spends no stars.
  Open(Settled().EasyLevel(7));
  EXPECT_TRUE(Shows("15/15"));
  ClaimPlainly();
  EXPECT_TRUE(Shows("18/30"));
  Restart();
  EXPECT_EQ(Saved().gold, 150);
  EXPECT_EQ(Saved().levelMode.curPosStarRewards[ModeState::easy], 1);
}

TEST_F(LevelList, AVideoDoublesAStarRewardAsItsLabelSays) {
  Open(Settled().EasyLevel(6));
  TapAndSettle("UISelectLevel.ButtonClaimStarReward");
  EXPECT_TRUE(Shows("Receive 200% reward bonus"));
  TapAndSettle("PopupReward.ButtonVideoX2Reward");
  EXPECT_EQ(TakeLogged("x2_reward_star").size(), 1u);
  // Twice the 150 gold that this first reward pays when claimed plainly.
  EXPECT_EQ(Saved().gold, 300);
  EXPECT_EQ(Saved().DailyCount(DailyQuestId::watchVideo), 1);
}

TEST_F(LevelList, TheLadderEndsAtItsTenthRewardAndPaysGoldForAnOwnedHero) {
  for (const bool ownsHero : {false, true}) {
    // 59 passed levels at three stars give 177, enough to claim all ten rewards in a row. An owned
    // hero 1 is replaced by 500 gold, the gap between 7650 and 7150.
    Open(ownsHero ? Settled().EasyLevel(60).Hero(1) : Settled().EasyLevel(60));
    for (int row = 0; row < 10; ++row) ClaimPlainly();
    EXPECT_FALSE(HasControl("UISelectLevel.ButtonClaimStarReward") ||
                 HasControl("UISelectLevel.ButtonShowPopupStarReward"));
    EXPECT_TRUE(Saved().lstHero[1].unlocked);
    EXPECT_EQ(Saved().gold, ownsHero ? 7650 : 7150);
    EXPECT_EQ(Saved().gem, 60);
  }
}

TEST_F(LevelList, ThePopupListsTheChosenDifficultysLadder) {
  // With no stars nothing can be claimed, so the button that opens the ladder is there to tap;
  // frontier 31 opens the hard tab.
  Open(Settled().EasyLevel(31, 0).Hero(1));
  TapAndSettle("UISelectLevel.ButtonShowPopupStarReward");
  EXPECT_TRUE(Shows("x150") && Shows("x500"));
  TapAndSettle("PopupStarReward.ButtonClose");
  Tap("UISelectLevel.ButtonHard");
  TapAndSettle("UISelectLevel.ButtonShowPopupStarReward");
  EXPECT_TRUE(Shows("x7000") && !Shows("x150"));
}

}  // namespace
}  // namespace astrion

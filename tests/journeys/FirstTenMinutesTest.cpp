/*
 * Walks a new player through the tutorial, the first win and the lesson in the menu, and checks
 * that every way out of a fight tried here leads on to the end of the tutorial. The tests act
 * through named controls: they wait until one can be tapped, tap it, and let the driver's bot do
 * the fighting where a win is needed. Progress is read from the saved game, not from the screen.
 * FollowTheLead needs no script, which lets it pick up the thread after a restart at any point.
 */
#include "core/flow/Controller.h"
#include "engine/time/Time.h"
#include "support/BattleTest.h"

namespace astrion {
namespace {

const std::string kContinue = "TutManager.ButtonTapToContinue";
// Listed in the order in which the hints come. The tests walk through it in step with the game and
// also count on its length.
const std::vector<std::string> kHintedControls = {"GameInput.OnMove",
                                                  "GameInput.ButtonAttack",
                                                  "GameInput.ButtonSkill_7_Dash",
                                                  "GameInput.ButtonSkill_4",
                                                  "GameInput.ButtonSkill_6_DefenceDown",
                                                  "GameInput.ButtonSkill_2",
                                                  "GameInput.ButtonSkill_3",
                                                  "GameInput.ButtonSkill_1_PowerDown"};
// Also in order: each control is expected to be the only usable one when its turn comes.
const std::vector<std::string> kMenuLesson = {
    "UIMainMenu.ButtonHero",    "UIHero.ButtonUpgrade_Gold", "UIHero.ButtonBack",    "UIMainMenu.ButtonSpin",
    "PopupSpin.ButtonFreeSpin", "PopupReward.ButtonClaim",   "PopupSpin.ButtonClose"};

class FirstTenMinutes : public BattleTest {
 protected:
  static TutState Stage() { return Saved().tutorial.curState; }

  // Leaves out kContinue, which lies beside the hinted control during a hint and would spoil the
  // comparison with a single name.
  static std::vector<std::string> UsableControls() {
    std::vector<std::string> names;
    for (const auto& control : Look().controls) {
      if (control.reachable && control.name != kContinue) names.push_back(control.name);
    }
    return names;
  }

  void TapWhenOffered(const std::string& control) {
    // Waits up to 720 * 0.25 = 180 seconds. After that the tap is tried all the same, so a control
    // that never came is met by Tap.
    for (int waited = 0; !CanTap(control) && waited < 720; ++waited) Step(0.25);
    Tap(control);
  }

  void FightUntil(const std::string& control) {
    driver->SetBot(true);
    TapWhenOffered(control);
    driver->SetBot(false);
  }

  void TakeTheMenuLesson() {
    for (const std::string& control : kMenuLesson) {
      WaitUntil([&] { return CanTap(control); });
      Step(1);
      EXPECT_EQ(UsableControls(), std::vector{control});
      Tap(control);
    }
    EXPECT_EQ(Stage(), TutState::outTut);
    // The lesson includes one upgrade, which takes the first hero from level 1 to 2.
    EXPECT_EQ(Saved().lstHero[0].level, 2);
    Step(2);
  }

  // Does whatever the game offers next, as a willing player would, for so many taps or to the tutorial's end.
  // Returns the taps made.
  int FollowTheLead(int mostTaps) {
    // If several are reachable at once, the first in this list is tapped.
    std::vector<std::string> ways = {"TutorialPopup.BtnNext", kContinue, "PopupWin.ButtonHome"};
    ways.insert(ways.end(), kMenuLesson.begin(), kMenuLesson.end());
    // The bot stays on after the return, unlike in FightUntil. With mostTaps at 0 the loop is
    // skipped and nothing is tapped.
    driver->SetBot(true);
    int taps = 0;
    for (int waited = 0; taps < mostTaps && Stage() != TutState::outTut; ++waited) {
      // The count starts over with each tap, so this limits the time without progress, about two
      // minutes, and not the whole walk.
      if (waited > 120) throw Refusal("no way forward: " + testing::PrintToString(UsableControls()));
      Step(1);
      const View view = Look();
      const auto way = std::ranges::find_if(ways, [&](const std::string& name) {
        return view.FindControl(name) && view.FindControl(name)->reachable;
      });
      if (way == ways.end()) continue;
      Tap(*way);
      ++taps;
      waited = 0;
    }
    return taps;
  }
};

TEST_F(FirstTenMinutes, EachHintIsOnItsControlInEveryWindowWhileTheOpponentWaits) {
  for (const Vec2& size : kWindowSizes) {
    settings.size = size;
    Start();
    EXPECT_FALSE(CanTap("TutorialPopup.BtnNext"));
    Tap("TutorialPopup.BtnNext");
    for (const std::string& control : kHintedControls) {
      WaitUntil([] { return CanTap(kContinue); });
      EXPECT_EQ(UsableControls(), std::vector{control});
      for (const auto& label : Look().labels) EXPECT_FALSE(label.overflows) << label.text;
      // The opponent must stand exactly where it started at every hint.
      EXPECT_EQ(Enemy().Position().x, 4.25f);
      Tap(kContinue);
    }
    EXPECT_EQ(Stage(), TutState::tut_4_UpgradeHero);
    // With the hints over the opponent fights in earnest, which shows in the player's first loss
    // of health.
    WaitUntil([] { return Player()._HP->curHP < Player()._HP->maxHP; });
  }
}

TEST_F(FirstTenMinutes, AWinInTheMidstOfTheHintsEndsThem) {
  Start();
  Tap("TutorialPopup.BtnNext");
  WaitUntil([] { return CanTap(kContinue); });
  Tap(kContinue);
  KnockOut(Enemy());
  WaitUntil([] { return Look().FindControl("PopupWin.ButtonHome") != nullptr; });
  // Gives a leftover hint time to turn up over the win popup.
  Step(6);
  EXPECT_FALSE(CanTap(kContinue));
  EXPECT_EQ(Stage(), TutState::tut_4_UpgradeHero);
  Tap("PopupWin.ButtonHome");
  WaitForScene(StrScene::main);
  TakeTheMenuLesson();
}

TEST_F(FirstTenMinutes, TheLentHeroReturnsAfterEveryDefeat) {
  Start();
  Tap("TutorialPopup.BtnSkip");
  // Nothing is tapped between the defeats, so each new fight has to begin by itself, with the lent
  // hero still in place.
  for (int defeat = 0; defeat < 5; ++defeat) {
    WaitForState(StoryModeState::playing);
    EXPECT_EQ(Player().idHero, 9);
    KnockOut(Player());
  }
  WaitForState(StoryModeState::playing);
  EXPECT_TRUE(Look().HasText("Tavrin Vyr III"));
}

TEST_F(FirstTenMinutes, HomeInThePauseEndsTheFightAndLeadsOn) {
  Start();
  Tap("TutorialPopup.BtnSkip");
  Tap("GameInput.ButtonPause");
  Tap("PopupPause.ButtonHome");
  WaitForScene(StrScene::main);
  // The pause must not leave its time scale behind in the menu.
  EXPECT_EQ(Time::Scale(), 1);
  TakeTheMenuLesson();
}

TEST_F(FirstTenMinutes, NextLeadsThroughTheFirstLevelAndBackToTheLesson) {
  Start();
  Tap("TutorialPopup.BtnSkip");
  // The first Next leads from the tutorial fight into level 1. The second, after that level is
  // won, leads to the menu, since the lesson is still to come.
  FightUntil("PopupWin.ButtonNext");
  WaitForScene(StrScene::storyMode);
  Tap("TutorialPopup.BtnNext");
  FightUntil("PopupWin.ButtonNext");
  EXPECT_EQ(Saved().easyLevel, 2);
  TakeTheMenuLesson();
}

TEST_F(FirstTenMinutes, TheWinPopupsHeroButtonAlsoLeadsOut) {
  Start();
  Tap("TutorialPopup.BtnSkip");
  FightUntil("PopupWin.OnClickHero");
  FollowTheLead(20);
  EXPECT_EQ(Stage(), TutState::outTut);
}

TEST_F(FirstTenMinutes, ARestartAfterAnyStepLeavesAWayForward) {
  Start();
  const int steps = FollowTheLead(100);
  // One tap on the opening popup, 8 hints, one on the win popup and 7 in the menu make 17. The
  // loop then breaks off after 0 to 16 taps, once by quitting and once by a crash.
  ASSERT_EQ(steps, 1 + std::ssize(kHintedControls) + 1 + std::ssize(kMenuLesson));
  for (int step = 0; step < steps; ++step) {
    for (const bool crashes : {false, true}) {
      SCOPED_TRACE(testing::Message() << (crashes ? "crash" : "quit") << " after step " << step);
      Start();
      FollowTheLead(step);
      crashes ? CrashAndRestart() : Restart();
      // What is left can take no more taps than the whole way did.
      FollowTheLead(steps);
      ASSERT_EQ(Stage(), TutState::outTut);
    }
  }
}

TEST_F(FirstTenMinutes, AFreshPlayerGoesOnToABattleOfEachMode) {
  Start();
  FollowTheLead(100);
  // The daily gift may or may not open over the menu, so it is closed only if it is there.
  const auto reachMenu = [this] {
    WaitForScene(StrScene::main);
    Step(2);
    if (CanTap("PopupDailyGift.ButtonClose")) Tap("PopupDailyGift.ButtonClose");
  };
  reachMenu();

  Tap("UIMainMenu.ButtonCampain");
  Tap("UIMapLevel.BtnStartGame");
  Tap("UISelectHero.BtnFightClick");
  TapWhenOffered("TutorialPopup.BtnNext");
  FightUntil("PopupWin.ButtonHome");
  EXPECT_EQ(Saved().easyLevel, 2);
  reachMenu();

  Tap("UIMainMenu.BtnChallengeClick");
  Tap("UIChallenge.ButtonTower");
  Tap("UITowerMode.ButtonPlay");
  // A beginner seldom climbs even the first floor, but may; either way the floor has taken its stamina.
  driver->SetBot(true);
  // Serves both as the condition to wait for and as the name of the button to tap.
  const auto home = [] {
    for (const char* way : {"PopupLose_Tower.ButtonHome", "PopupWin_Tower.ButtonHome"})
      if (CanTap(way)) return std::string(way);
    return std::string();
  };
  WaitUntil([&] { return !home().empty(); }, 180);
  driver->SetBot(false);
  Tap(home());
  EXPECT_EQ(Saved().stamina, 2);
  reachMenu();

  // The way home from the tower ends on the tower's own screen, so Back comes first.
  Tap("UITowerMode.ButtonBack");
  Tap("UIChallenge.ButtonEndless");
  Tap("UIEndlessMode.ButtonPlay");
  const int gold = Saved().gold;
  driver->SetBot(true);
  WaitForPopup("PopupGameOverEndless", 1200);
  EXPECT_GT(Saved().gold, gold);
  TapWhenOffered("PopupGameOverEndless.ButtonHome");
  reachMenu();
  EXPECT_TRUE(CanTap("UIMainMenu.ButtonCampain"));
}

}  // namespace
}  // namespace astrion

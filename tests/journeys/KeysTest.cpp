/*
 * Plays fights, revivals, defeats and the tutorial from the keyboard, and checks that a popup
 * answers to its own keys but not to the ones a player hammers during a fight. Mash supplies that
 * hammering at the moments when a popup has just opened, and the tests then look whether it is
 * still there and nothing was spent or won. Saved gold, gems and the win streak serve as
 * witnesses.
 */
#include "core/flow/Controller.h"
#include "engine/ui/Control.h"
#include "engine/ui/Input.h"
#include "playtest/Commands.h"
#include "support/BattleTest.h"

namespace astrion {
namespace {

// Nothing here is tapped.
class ByKeys : public BattleTest {
 protected:
  void EnterTheFirstLevel(const Save& save = Veteran()) {
    EnterStory(save, 1);
    // Advertisements now stay until they are closed, which WaitForResult and WatchVideo do by key.
    RunCommand(*driver, "ads manual");
    Mash(3);
    Type(kEnterKey);
    Step(0.3);
    ASSERT_TRUE(Look().popups.empty());
  }

  // As a player would who has not noticed that the fight is over.
  void Mash(double seconds) {
    // Two rounds of 15 keys stand for one second, so Mash(3) types 90. Enter, Escape, G, H, M, T
    // and V are left out, because those do act on the popups.
    for (int round = 0; round < seconds * 2; ++round) {
      for (const char key : std::string_view("WASDJKLUIOP 123")) Type(key);
    }
  }

  void WaitForResult(const std::string& popup) {
    WaitUntil([&] { return Look().HasPopup(popup) || CanTap("AdOverlay.ButtonClose"); });
    // An advertisement may come before the result and has to be closed first.
    if (!Look().HasPopup(popup)) Type(kEscapeKey);
    WaitForPopup(popup);
  }

  void WatchVideo() {
    Type('V');
    Step(6);
    Type(' ');
    Step(0.5);
  }
};

TEST_F(ByKeys, TheFirstLevelIsWonItsRewardMultipliedAndTheMapReached) {
  EnterTheFirstLevel();
  const int goldBefore = Saved().gold;
  while (!Match().isGameOver) {
    const Vec2 toward = Player().DirFromPlayerToEnemy();
    // Gaps of up to 2 count as none: (5, -1) holds the stick at (1, 0). Once both axes are that
    // close the stick is let go and J strikes.
    const auto arrow = [](float gap) { return gap > 2 ? 1.f : gap < -2 ? -1.f : 0.f; };
    const Vec2 held{arrow(toward.x), arrow(toward.y)};
    Input::SetStick(held);
    Step(0.1);
    if (held == Vec2{}) Type('J');
  }
  WaitForResult("PopupWin");
  const int won = Saved().gold - goldBefore;
  Mash(8);
  ASSERT_TRUE(Look().HasPopup("PopupWin"));
  EXPECT_EQ(Saved().gold - goldBefore, won);

  WatchVideo();
  // The video at least doubles the win; the exact factor is left open.
  EXPECT_GE(Saved().gold - goldBefore, 2 * won);
  Type(kEnterKey);
  WaitUntil([] { return Look().screen == StrScreen::UIMapLevel; });
  EXPECT_EQ(Saved().easyLevel, 2);
}

TEST_F(ByKeys, ItIsRevivedByGemsAndByVideoButNeverByMashing) {
  EnterTheFirstLevel(Veteran().Gems(100));
  for (const bool byGems : {true, false}) {
    KnockOut(Player());
    WaitForPopup("PopupRevival");
    Mash(3);
    ASSERT_TRUE(CanTap("PopupRevival.RevivalByCoin"));
    byGems ? Type('G') : WatchVideo();
    WaitForState(StoryModeState::playing, 1);
    // Gems pay for the first revival, 100 - 25 = 75. The video must leave those 75 alone.
    EXPECT_EQ(Saved().gem, 75);
  }
}

TEST_F(ByKeys, ItIsGivenUpAndLeftByEachWayOut) {
  const std::tuple<char, const char*, std::string> kWays[] = {{kEnterKey, StrScene::storyMode, ""},
                                                              {'H', StrScene::main, StrScreen::uiMainMenu},
                                                              {'M', StrScene::main, StrScreen::UIMapLevel},
                                                              {'T', StrScene::main, StrScreen::uiHero}};
  for (const auto& [key, scene, screen] : kWays) {
    SCOPED_TRACE(key);
    EnterTheFirstLevel();
    // Set by hand so that the defeat can be seen to take off exactly one, however many keys
    // follow.
    Controller::instance->countWinSteak = 2;
    Type(kEscapeKey);
    Mash(1);
    ASSERT_TRUE(CanTap("PopupPause.ButtonResume"));
    Type('H');
    WaitForResult("PopupLose");
    Mash(6);
    Type(kEscapeKey);
    Mash(1);
    EXPECT_EQ(Controller::instance->countWinSteak, 1);

    const Ref<GameManager> lost = Match();
    Type(key);
    // Enter leads back to the same scene, so the scene's name alone would end the wait at once.
    // The old match also has to be gone, which empties the reference.
    WaitUntil([&] { return !lost && Look().scene == scene && Look().screen == screen; }, 10);
  }
}

TEST_F(ByKeys, EveryHintOfTheTutorialCanBePassed) {
  Start();
  WaitForPopup("TutorialPopup");
  // Nine presses pass the opening popup and the 8 hints. The opponent stays disabled up to the
  // last of them.
  for (int press = 0; press < 9; ++press) {
    Step(2.1);
    EXPECT_FALSE(Enemy().IsEnabled());
    Type(kEnterKey);
  }
  EXPECT_TRUE(Enemy().IsEnabled());
}

TEST_F(ByKeys, TheCapsLeaveOnceATouchHasBeenSeen) {
  StartSparring();
  Type(kEscapeKey);
  Step(0.5);
  EXPECT_TRUE(Look().HasText("H") && Look().HasText("Space"));
  Type(kEscapeKey);
  // From here on the player counts as one who touches, so the pause opened next must show no key
  // caps.
  Input::NoteTouch();
  Step(0.5);
  Tap("GameInput.ButtonPause");
  Step(0.1);
  EXPECT_FALSE(Look().HasText("H") || Look().HasText("Space"));
}

}  // namespace
}  // namespace astrion

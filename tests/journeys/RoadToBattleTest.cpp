/*
 * Goes from the menus into story battles, wins them by knocking out the enemy side, and restarts
 * to see what the save has kept. Both tests share WinAndGoOn, which needs a fight already asked
 * for and leaves the player on the level map.
 */
#include "core/flow/Controller.h"
#include "core/ui/ScreenManager.h"
#include "support/BattleTest.h"

namespace astrion {
namespace {

class RoadToBattle : public BattleTest {
 protected:
  void WinAndGoOn() {
    WaitForScene(StrScene::storyMode);
    WaitForState(StoryModeState::playing);
    KnockOutAll(HeroType::enemy);
    WaitForPopup("PopupWin");
    Step(7);
    Tap("PopupWin.ButtonNext");
    WaitUntil([] { return Look().screen == StrScreen::UIMapLevel; });
    Step(2);
  }
};

TEST_F(RoadToBattle, BeatingAChaptersBossOpensTheNextChapterForGood) {
  Start(Veteran().EasyLevel(10));
  Tap("UIMainMenu.ButtonCampain");
  Tap("UIMapLevel.BtnStartGame");
  Tap("UISelectHero.BtnFightClick");
  WinAndGoOn();
  EXPECT_TRUE(CanTap("LevelStoryMode.ButtonSelectLevel#11"));
  // Level 11 lies in the second chapter, so the index, which counts from zero, is 1.
  EXPECT_EQ(Controller::instance->chapter, 1);

  Restart();
  Tap("UIMainMenu.ButtonCampain");
  Tap("LevelStoryMode.ButtonSelectLevel#11");
  EXPECT_FALSE(CanTap("LevelStoryMode.ButtonSelectLevel#12"));
}

TEST_F(RoadToBattle, AWinPickedFromTheLevelListCountsInItsDifficultyAlone) {
  Start(Veteran().EasyLevel(31).StoryLevel(ModeState::hard, 2));
  ScreenManager::instance->ShowScreen(StrScreen::uiSelectLevel);
  Tap("UISelectLevel.ButtonHard");
  Tap("LevelStoryMode.ButtonSelectLevel#2");
  Tap("PopupFighting.ButtonFight");
  WinAndGoOn();

  Restart();
  // Beating hard level 2 moves the last entry on to 3, while easy stays at the 31 that the save
  // began with.
  EXPECT_EQ(Saved().levelMode.levelGames, (PerMode<int>{{31, 1, 3}}));
  EXPECT_GT(Saved().Stars(ModeState::hard, 2), 0);
}

}  // namespace
}  // namespace astrion

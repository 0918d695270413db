/*
 * Checks which level the story map selects, shows and finally starts. Tests enter through the main
 * menu, tap levels and chapter tabs, and compare the visible controls with the level and chapter
 * held in `Controller`, which the later screens and the battle work from. Levels count from 1 and
 * chapters from 0, ten levels to a chapter. The streak test instead calls the pips directly and
 * steps time to catch them halfway.
 */
#include "battle/fighter/HeroControl.h"
#include "battle/match/GameManager.h"
#include "core/progress/DataManager.h"
#include "engine/ui/Image.h"
#include "meta/story/Chapter.h"
#include "meta/story/ItemWinSteak.h"
#include "meta/story/LevelStoryMode.h"
#include "meta/story/UIMapLevel.h"
#include "support/MetaTest.h"

namespace astrion {
namespace {

class StoryMap : public MetaTest {
 protected:
  // Enters by the menu button and sets no level itself, so the selection the tests find is the one
  // the game made on the way in.
  void Open(const Save& save) {
    Start(save);
    TapAndSettle("UIMainMenu.ButtonCampain");
  }

  // Collects every level whose arrow is showing, so a comparison with a single level also proves
  // that no second arrow is left on.
  static std::vector<int> LevelsUnderTheArrow() {
    std::vector<int> levels;
    for (auto* button : ScreenManager::instance->CurrentScreen->GetAllInChildren<LevelStoryMode>()) {
      if (button->objArrowSelectLv->IsActiveInScene()) levels.push_back(button->levelSelect);
    }
    return levels;
  }

  static UIMapLevel& Map() { return *ScreenManager::instance->CurrentScreen->Get<UIMapLevel>(); }
};

TEST_F(StoryMap, OpensOnTheFrontierInItsChapter) {
  // The values sit on chapter edges: 10 is the last level of chapter 0, 11 the first of chapter 1,
  // and 60 the last of chapter 5.
  const struct { int frontier, chapter; } cases[] = {{1, 0}, {10, 0}, {11, 1}, {55, 5}, {60, 5}};
  for (const auto& [frontier, chapter] : cases) {
    SCOPED_TRACE(frontier);
    Open(Settled().EasyLevel(frontier));
    EXPECT_EQ(Controller::instance->levelGameSelected, frontier);
    EXPECT_EQ(Controller::instance->chapter, chapter);
    EXPECT_EQ(LevelsUnderTheArrow(), std::vector{frontier});
    // Levels of other chapters are out of reach even when passed: frontier 55 leaves just 51 to
    // 55. The loop goes on to 61, one past the final chapter's last level.
    for (int level = 1; level <= 61; ++level)
      EXPECT_EQ(CanTap(Level(level)), level > chapter * 10 && level <= frontier) << level;
    for (ItemChapter* tab : Map().itemChapterList) {
      EXPECT_EQ(tab->objSelect->IsActive(), tab->id_chapter == chapter);
      EXPECT_EQ(tab->objLock->IsActive(), tab->id_chapter > chapter);
    }
    EXPECT_EQ(Shows("To be continued"), chapter == 5);
  }
}

TEST_F(StoryMap, APassedLevelShowsItsStarsAndPaysHalfWithNoGems) {
  // Levels 1 and 2 are passed with two stars each, and 3 is the frontier. The x3 it offers must be
  // gone once the passed level 1 is selected.
  Open(Settled().EasyLevel(3, 2));
  EXPECT_TRUE(Shows("x60") && Shows("x3"));
  EXPECT_FALSE(Shows("x1")) << "the item is a surprise";

  // Selecting a level must not write to the save, so the whole store is compared before and after
  // the tap.
  const auto before = Prefs::All();
  Tap(Level(1));
  EXPECT_EQ(LevelsUnderTheArrow(), std::vector{1});
  EXPECT_TRUE(Shows("x25") && Shows("150") && Shows("50") && Shows("20"));
  EXPECT_FALSE(Shows("x3"));
  const auto& stars = Map().chapterList[0]->listLevel[0]->imgStars;
  EXPECT_EQ(std::ranges::count(stars, Map().sprStarLight, [](Image* star) { return star->sprite; }), 2);
  EXPECT_EQ(Prefs::All(), before);

  TapAndSettle("UIMapLevel.BtnStartGame");
  EXPECT_EQ(Look().screen, "UISelectHero");
  EXPECT_EQ(Controller::instance->levelGameSelected, 1);
}

TEST_F(StoryMap, ATabChoosesTheLevelItShowsAndStartFightsItInThatChapter) {
  Open(Settled().EasyLevel(14));
  // Chapter 3 is locked at frontier 14, so the tap brings a message and leaves the shown chapter
  // and the selection alone.
  Tap("ItemChapter.BtnItemClick#3");
  EXPECT_TRUE(Shows("You must pass chapter 'Amber Ruins'to unlock chapter"));
  EXPECT_TRUE(CanTap(Level(14)));
  EXPECT_EQ(Controller::instance->chapter, 1);
  EXPECT_EQ(Controller::instance->levelGameSelected, 14);

  Tap("ItemChapter.BtnItemClick#0");
  EXPECT_TRUE(Shows("Opponent's Info") && Shows("x47")) << "half the gold of level 10";
  EXPECT_TRUE(CanTap(Level(10)) && !HasControl(Level(14)));
  EXPECT_EQ(Controller::instance->chapter, 0);
  EXPECT_EQ(Controller::instance->levelGameSelected, 10);
  EXPECT_EQ(LevelsUnderTheArrow(), std::vector{10});
  EXPECT_TRUE(Shows("Level 10") && !Shows("Level 14"));

  // The pick of level 4 does not outlast a change of tab: coming back to chapter 0 selects 10, its
  // last level, and the enemy met below is that level's.
  Tap(Level(4));
  Tap("ItemChapter.BtnItemClick#1");
  EXPECT_EQ(Controller::instance->levelGameSelected, 14) << "the frontier, in its own chapter";
  Tap("ItemChapter.BtnItemClick#0");

  TapAndSettle("UIMapLevel.BtnStartGame");
  Tap("UISelectHero.BtnFightClick");
  WaitForScene(StrScene::storyMode);
  EXPECT_EQ(Controller::instance->chapter, 0);
  EXPECT_EQ(GameManager::instance->_Enemy->idHero, DataManager::instance->LevelRow(10).lstEnemies.front());
}

TEST_F(StoryMap, TheMapReopensOnTheFrontierWhateverTabWasLastTapped) {
  Open(Settled().EasyLevel(14));
  TapAndSettle("ItemChapter.BtnItemClick#0");
  TapAndSettle("UIMapLevel.BtnBackClick");
  TapAndSettle("UIMainMenu.ButtonCampain");
  EXPECT_TRUE(CanTap(Level(14)) && !HasControl(Level(10)));
  EXPECT_EQ(Controller::instance->levelGameSelected, 14);
  EXPECT_EQ(Controller::instance->chapter, 1);
}

TEST_F(StoryMap, TheNewestPipOfTheStreakFillsOrDrainsOverTwoSeconds) {
  // A pip is dark (.), lit (o), lit with its info (O), or part full (~).
  const auto row = [] {
    std::string pips;
    for (const ItemWinSteak* pip : Map().winSteakList) {
      // An icon that is not running counts as dark whatever its fill, and a part-full pip does not
      // tell whether its info shows.
      const float fill = pip->imgIcon->IsRunning() ? pip->imgIcon->fillAmount : 0;
      pips += fill == 0 ? '.' : fill < 1 ? '~' : pip->objInfo->IsActive() ? 'O' : 'o';
    }
    return pips;
  };
  // Pips count from 0, and a streak of n ends at pip n. At 3, `LoadData` has pips 0 to 2 lit and
  // fills pip 3. `ShowLose` drains pip n, so 2 ends with pips 0 and 1 lit, and at 0 all stay dark.
  const struct {
    int streak;
    void (ItemWinSteak::*show)();
    const char *midway, *atRest;
  } cases[] = {{0, &ItemWinSteak::LoadData, "~.....", "O....."},
               {3, &ItemWinSteak::LoadData, "oOO~..", "oOOO.."},
               {2, &ItemWinSteak::ShowLose, "OO~...", "OO...."},
               {0, &ItemWinSteak::ShowLose, "......", "......"}};
  Open(Settled());
  for (const auto& [streak, show, midway, atRest] : cases) {
    Controller::instance->countWinSteak = streak;
    for (ItemWinSteak* pip : Map().winSteakList) (pip->*show)();
    // 1.5 seconds fall inside the two-second change; the next 0.6 make 2.1, just past its end.
    Step(1.5);
    EXPECT_EQ(row(), midway);
    Step(0.6);
    EXPECT_EQ(row(), atRest);
  }
}

TEST_F(StoryMap, EveryChapterFitsEveryWindow) {
  for (const Vec2& size : kWindowSizes) {
    settings.size = size;
    // Frontier 60 unlocks all six chapters, and the seven-digit balances put long numbers into the
    // layout.
    Open(Settled().EasyLevel(60).Gold(9'999'999).Gems(9'999'999));
    for (int chapter = 0; chapter < 6; ++chapter) {
      TapAndSettle("ItemChapter.BtnItemClick#" + std::to_string(chapter));
      ExpectSoundLayout();
    }
    Open(Settled());
    TapAndSettle("ItemChapter.BtnItemClick#2");
    ExpectSoundLayout();
  }
}

}  // namespace
}  // namespace astrion

/*
 * Fights story battles to their end: by bot, by two fingers, by doing nothing, and by running out
 * the clock. The outcomes are read from the popups, the save and the match state. The last test
 * runs a series of seeded bot fights frame by frame and uses Spell to catch a fighter or a time
 * scale that stops changing.
 */
#include <cstdlib>

#include "core/flow/Controller.h"
#include "core/tables/Chapters.h"
#include "core/tables/Roster.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "support/BattleTest.h"

namespace astrion {
namespace {

using StoryFight = BattleTest;

TEST_F(StoryFight, TheBotWinsTheFirstLevelWithTheFirstHeroAndGoesOnToTheMap) {
  StartFight(Veteran(), 1);
  driver->SetBot(true);
  WaitForPopup("PopupWin", 120);
  EXPECT_EQ(Saved().easyLevel, 2);
  Step(7);
  Tap("PopupWin.ButtonNext");
  WaitUntil([] { return Look().screen == StrScreen::UIMapLevel; });
  EXPECT_EQ(Controller::instance->levelGameSelected, 2);
}

TEST_F(StoryFight, TheFirstLevelCanBeWonWithOneFingerOnTheStickAndOneOnAttack) {
  StartFight(Veteran(), 1);
  const Vec2 stick{160, 570};
  Input::PointerDown(0, stick);
  while (!Match().isGameOver) {
    // Farther than 3 from the enemy the stick leans towards it. Nearer than that it goes back to
    // the centre, and the zero vector then also tells the loop to attack.
    const Vec2 toward = Player().DistanceToEnemy() > 3 ? Player().DirFromPlayerToEnemy() : Vec2{};
    // The y factor is negative because screen y runs downwards, against the direction in the
    // battle.
    Input::PointerMove(0, stick + toward * Vec2{9, -9});
    Step(0.1);
    if (toward == Vec2{}) Tap("GameInput.ButtonAttack");
  }
  WaitForPopup("PopupWin");
}

TEST_F(StoryFight, APlayerWhoDoesNothingLosesAndMayTryAgain) {
  StartFight(Veteran().Set("countWin", 3), 1);
  WaitForPopup("PopupLose", 190);
  EXPECT_EQ(Saved().easyLevel, 1);
  EXPECT_EQ(Prefs::GetInt("countWin"), 2);

  // Holds the old match by a reference that turns false once that match is destroyed, so the wait
  // below cannot be met by the match just lost.
  const Ref<GameManager> lost = Match();
  Tap("PopupLose.ButtonTryAgain");
  WaitUntil([&] { return !lost && GameManager::instance; });
  EXPECT_EQ(Controller::instance->levelGameSelected, 1);
}

TEST_F(StoryFight, ALevelIsLostWhenItsThreeMinutesAreUp) {
  StartSparring(Veteran(), 1);
  Step(179);
  EXPECT_FALSE(Match().isGameOver);
  // The 180th second, which is the last of the three minutes.
  Step(1);
  EXPECT_EQ(Match().gameState, StoryModeState::delayLose);
  EXPECT_TRUE(Look().HasText("00:00"));
  WaitForPopup("PopupLose", 4.1);
}

// Counts the frames for which something has stayed the same.
template <class T>
struct Spell {
  // Must be called once a frame, since it counts calls. A changed value gives 0, and the next call
  // with the same value gives one step.
  double SecondsAt(T now) {
    frames = now == value ? frames + 1 : 0;
    value = now;
    return frames * Time::kStep;
  }
  T value{};
  int frames = 0;
};

// BOT_FIGHTS in the environment asks for a longer run.
TEST_F(StoryFight, SeededBotFightsEndWithNobodyStuckAndTimeNeverFrozen) {
  const char* asked = std::getenv("BOT_FIGHTS");
  for (int seed = 0; seed < (asked ? std::atoi(asked) : 6); ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    settings.seed = seed;
    // The product is taken modulo the last level before 1 is added, so the level stays within 1
    // and lastLevel. Seed 0 gives level 1 and seed 1 gives level 12.
    const int level = 1 + seed * 11 % Chapters::lastLevel;
    // Three neighbours in the roster, wrapping at its end: seed 1 takes heroes 3, 4 and 5.
    const auto hero = [&](int place) { return static_cast<int>((seed * 3 + place) % Roster::heroes.size()); };
    Save save = Veteran().Party(hero(0), hero(1), hero(2));
    for (int place = 0; place < 3; ++place) save.Hero(hero(place), 1 + level / 2);
    StartFight(save, level);
    driver->SetBot(true);

    Spell<float> timeScale;
    // One for each side, indexed by the fighter's heroType.
    Spell<HeroState> states[2];
    for (int frame = 0; Match().gameState != StoryModeState::win && Match().gameState != StoryModeState::lose;
         ++frame) {
      ASSERT_LT(frame, 400 * Time::kStepsPerSecond);
      driver->Frame();
      // A scale of zero may last up to four seconds, which leaves room for short stops.
      ASSERT_FALSE(timeScale.SecondsAt(Time::Scale()) > 4 && Time::Scale() == 0);
      for (const HeroControl* fighter : {&Player(), &Enemy()}) {
        const double seconds = states[IndexOf(fighter->heroType)].SecondsAt(fighter->heroState);
        ASSERT_FALSE(seconds > 15 && Match().gameState == StoryModeState::playing)
            << ClassName(*fighter) << " is stuck in state " << IndexOf(fighter->heroState);
      }
    }
  }
}

}  // namespace
}  // namespace astrion

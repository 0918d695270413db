#pragma once

#include "battle/fighter/HPManager.h"
#include "battle/fighter/HeroControl.h"
#include "battle/fighter/ManaManager.h"
#include "battle/match/GameManager.h"
#include "playtest/Battles.h"
#include "support/GameTest.h"
#include "support/Save.h"

namespace astrion {

// The game in a match of any mode.
class BattleTest : public GameTest {
 protected:
  static Save Veteran() { return Save().PastTutorial().GiftClaimedToday(); }

  // A new game, standing in the first frame of a story level. `enemies` replace the level's own.
  void EnterStory(const Prefs::Values& save, int level, std::vector<int> enemies = {});
  // As `EnterStory`, and on to the first frame of play, through the dialogue if there is one.
  void StartFight(const Prefs::Values& save = Veteran(), int level = 2, std::vector<int> enemies = {});
  // As `StartFight`, against an opponent who does nothing of its own accord.
  void StartSparring(const Prefs::Values& save = Veteran(), int level = 2, std::vector<int> enemies = {});

  static GameManager& Match() { return *GameManager::instance; }
  static HeroControl& Player() { return *Match()._Player; }
  static HeroControl& Enemy() { return *Match()._Enemy; }

  void WaitForState(StoryModeState state, double patience = 30);
  // Stops the present opponent from thinking; it still takes hits and falls.
  static void Pacify();
  // Takes all of a fighter's health at once, whatever it is doing.
  static void KnockOut(HeroControl& fighter);
  // Knocks out one side's fighters as they enter, until the last has begun to fall.
  void KnockOutAll(HeroType side);

  // Presses a key and lets it go, a frame apart.
  void Type(char key);
};

}  // namespace astrion

#pragma once

#include "battle/match/GameManager.h"

namespace astrion {

class GameInput;

// A new player's first fight, with a lent hero who returns after every defeat. It cannot be lost, and pays
// nothing.
class StoryModeTut : public GameManager {
 public:
  void Awake() override;
  void PlayerDead() override;
  void EndGame() override;

  Ref<GameInput> gameInput;

 private:
  void Init() override;
  int ReturnHeroID_Player() override;
  int ReturnHeroID_Enemy() override;
  Template EnemyTemplate(int id) const override;
  void OnDecided(bool isWin) override;
  void State_Win() override;

  void BeginHints();
  void SkipHints();
};

}  // namespace astrion

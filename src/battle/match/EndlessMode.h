#pragma once

#include "battle/match/GameManager.h"

namespace astrion {

// A run against waves of random opponents, with a stock of items of its own, until the whole party has
// fallen. The wave's number is kept in `Controller::levelGameSelected`, where the opponents take their level
// from.
class EndlessMode : public GameManager {
 public:
  static constexpr int maxNumberEnemyInWave = 15;

  void Awake() override;
  void EnemyDead() override;
  void UseBuffHP() override;
  void UseBuffMana() override;
  void UseBuffBean() override;

  int killNumber = 0;
  std::array<int, 3> numItems{1, 1, 1};  // health potions, mana potions, beans

 private:
  void Init() override;
  void OnPartyFallen() override;
  void State_Lose() override;

  void AddEnemyToListFighting();
  void RefreshListEnemyRandom();
  void UseItem(int kind, void (HeroControl::*buff)());
  void ShowCounters();

  std::vector<int> lstRandomEnemy;    // the rest of the wave
  std::vector<int> lstEnemyFighting;  // the present opponent and the next two
};

}  // namespace astrion

#pragma once

#include "battle/match/GameManager.h"

namespace astrion {

// One floor of the tower: the party against a single opponent. The floor counts as lost until it is won or
// kept.
class TowerMode : public GameManager {
 public:
  void Awake() override;
  void EnemyDead() override;

 private:
  void Init() override;
  void OnPartyFallen() override;
  void OnDecided(bool isWin) override;
  void State_Win() override;
  void State_Lose() override;

  void CloseKeepOffer(bool keepsFloor);

  int floor = 1;
};

}  // namespace astrion

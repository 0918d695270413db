#pragma once

#include <vector>

#include "battle/match/GameManager.h"
#include "core/tables/Reward.h"

namespace astrion {

class Label;

// A level of the story: party against party and against the clock, with up to two revivals.
class StoryMode : public GameManager {
 public:
  void Awake() override;
  void Update() override;
  void PlayerDead() override;
  void EnemyDead() override;

  float time = 180;  // seconds left
  Ref<Label> txtTime;
  // One for each step of the win streak from the second.
  std::vector<Ref<Node>> booterList;

 private:
  void Init() override;
  void OpenDialogue(const char* text);
  void HoldFight(bool isHeld);
  void ShowTime();

  void OnPartyFallen() override;
  Routine DelayRevival();
  void State_Revival();
  void Revival();

  void OnDecided(bool isWin) override;
  void State_Win() override;
  void State_Lose() override;
  void MultiplyRewards();

  bool isStartTime = true;
  int shownSeconds = -1;
  std::vector<Ref<HeroControl>> lstRevivalHero;  // all who have fallen, once each
  int curTimesRevival = 0;                       // offers made
  int star = 0;
  std::vector<Reward> rewards;
};

}  // namespace astrion

#pragma once

#include "battle/ai/AIController.h"
#include "battle/fighter/AtkManager.h"
#include "battle/fighter/CoolDownSkillManager.h"
#include "battle/fighter/HitBoxes.h"
#include "support/BattleTest.h"

namespace astrion {

// Two chosen fighters, too tough to fall, with the opponent's mind switched off.
class DuelTest : public BattleTest {
 protected:
  using Sounds = std::vector<std::string>;
  static constexpr int kTough = 100000;

  // Against the opponent of that class, "PlayerTut" included.
  void StartDuel(std::string_view hero = "Tavrin", std::string_view enemy = "Enemy_0_Lizard");

  // Both idle at these places, facing each other, with full health and mana and nothing heard yet.
  void Stage(Vec2 player, Vec2 enemy);
  // Waits until neither is doing anything.
  void Settle();
  // Swings whenever it can until its third hit is over.
  void Combo(HeroControl& fighter);
  // Skill 2, 3, 4 or 5.
  static void Cast(HeroControl& fighter, int skill);

  static int Lost(const HeroControl& fighter) { return kTough - fighter._HP->curHP; }
  Sounds Heard() { return TakeEvents("sound"); }
  static void ExpectAt(const HeroControl& fighter, Vec2 place, float within = 0.01f);
};

}  // namespace astrion

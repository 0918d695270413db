/*
 * Sets the opponents apart mostly by data: each constructor passes EnemyFighter a table of
 * releases keyed by skill, and a skill left out keeps the default of Releases. Code is added only
 * for body skills. A fighter that gives a skill Release::body also has a StrikeWithBody of its
 * own, either directly, as Enemy_10_Fat does, or through ChargingEnemy.
 */
#pragma once

#include "fighters/enemies/EnemyFighter.h"

// The first eighteen opponents, who each have their own way with a skill.
namespace astrion {

// Passes no table, so all its skills keep their default release.
struct Enemy_0_Lizard : EnemyFighter {};

struct Enemy_1_Bear : EnemyFighter {
  Enemy_1_Bear() : EnemyFighter({.skill2 = {Release::atEvent}, .skill3 = {Release::atEvent}}) {}
};

struct Enemy_2_Pig : EnemyFighter {
  // Designated initializers must follow the order in which Releases declares its fields, so keep
  // the entries in order of skill number when adding one.
  Enemy_2_Pig()
      : EnemyFighter({.skill2 = {Release::atEvent}, .skill3 = {Release::atEvent}, .skill5 = kQuickShot}) {}
};

struct Enemy_3_Cat : EnemyFighter {
  Enemy_3_Cat() : EnemyFighter({.skill2 = {Release::atEvent}, .skill3 = {Release::atEvent}}) {}
};

struct Enemy_4_Wolvar : EnemyFighter {
  Enemy_4_Wolvar() : EnemyFighter({.skill2 = {Release::atEvent}}) {}
};

struct Enemy_5_Hornlord : EnemyFighter {
  Enemy_5_Hornlord() : EnemyFighter({.skill2 = {Release::atEvent}, .skill3 = {Release::atEvent}}) {}
};

struct Enemy_6_Rabbit : EnemyFighter {
  Enemy_6_Rabbit() : EnemyFighter({.skill2 = {Release::atEvent}}) {}
};

struct Enemy_7_MurrikGirl : EnemyFighter {
  // Skills 2 and 3 name a launch as well as a release. Where another table gives only the release,
  // the launch keeps its default.
  Enemy_7_MurrikGirl()
      : EnemyFighter({.skill2 = {Release::atEvent, Launch::shot},
                      .skill3 = {Release::atEvent, Launch::shot},
                      .skill4 = kQuickShot,
                      .skill5 = kQuickShot}) {}
};

struct Enemy_8_Ninja : EnemyFighter {
  Enemy_8_Ninja() : EnemyFighter({.skill2 = {Release::atEvent}}) {}
};

struct Enemy_9_Zombie : EnemyFighter {
  Enemy_9_Zombie() : EnemyFighter({.skill3 = {Release::silentAtEvent}, .skill4 = kQuickShot}) {}
};

// Its skill 3 is a dash right up to the target, and then a blow of the attack box.
class Enemy_10_Fat : public EnemyFighter {
 public:
  Enemy_10_Fat() : EnemyFighter({.skill3 = {Release::body}, .skill4 = kQuickShot}) {}

 private:
  // Adds the dash on top of the base state, which still runs first.
  void State_Skill_3() override;
  // Only sets the attack box to deal a hit_1; it does not touch the target itself.
  void StrikeWithBody() override;
};

// Its body skill is a charge through the target, which does the damage of a skill 3 whichever skill it is.
class ChargingEnemy : public EnemyFighter {
 protected:
  using EnemyFighter::EnemyFighter;

 private:
  // Shared by Enemy_11_Bald, whose body skill is skill 3, and Enemy_13_India, whose body skill is
  // skill 2.
  void StrikeWithBody() override;
};

struct Enemy_11_Bald : ChargingEnemy {
  Enemy_11_Bald() : ChargingEnemy({.skill3 = {Release::body}, .skill4 = kQuickShot}) {}
};

struct Enemy_12_Old : EnemyFighter {
  Enemy_12_Old() : EnemyFighter({.skill2 = {Release::silentAtEvent}, .skill5 = kQuickShot}) {}
};

struct Enemy_13_India : ChargingEnemy {
  // The charge asks for skill 3 damage, so a change to that figure also changes how hard this
  // fighter's skill 2 hits.
  Enemy_13_India() : ChargingEnemy({.skill2 = {Release::body}, .skill4 = kQuickShot}) {}
};

struct Enemy_14_Dragon : EnemyFighter {
  Enemy_14_Dragon() : EnemyFighter({.skill3 = {Release::atEvent}, .skill5 = kQuickShot}) {}
};

struct Enemy_15_Tendon : EnemyFighter {
  Enemy_15_Tendon() : EnemyFighter({.skill4 = kQuickShot, .skill5 = kQuickShot}) {}
};

struct Enemy_16_Silver : EnemyFighter {
  Enemy_16_Silver()
      : EnemyFighter(
            {.skill3 = {Release::atEvent, Launch::shot}, .skill4 = kQuickShot, .skill5 = kQuickShot}) {}
};

struct Enemy_17_Mouse : EnemyFighter {
  Enemy_17_Mouse() : EnemyFighter({.skill2 = kQuickShot, .skill5 = kQuickShot}) {}
};

}  // namespace astrion

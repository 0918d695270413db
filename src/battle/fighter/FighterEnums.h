#pragma once

#include <cstddef>

#include "core/rules/HeroType.h"

namespace astrion {

// clang-format off
enum class HeroState {
  intro, idle, moveForward, moveBack,
  atk_1, atk_2, atk_3, endAtk, resumeAtk,
  hit_0, hit_1, hit_2,
  skill_1_power, skill_2, skill_3, skill_4, skill_5, skill_6_defence, skill_7_dash,
  die,
};

enum class AnimState {
  intro, sky_idle, moveForward, moveBack,
  sky_atk_1, sky_atk_2, sky_atk_3,
  hit_0, hit_1,
  skill_1_power, sky_skill_2, sky_skill_3, sky_skill_4, sky_skill_5, sky_skill_6_defence, skill_7_dash,
  ground_idle, ground_atk_1, ground_atk_2, ground_atk_3,
  ground_skill_2, ground_skill_3, ground_skill_4, ground_skill_5, ground_skill_6_defence,
  die,
};
// clang-format on

// A light hit, a knock-back away from the attacker, and a throw past the attacker.
enum class HitType { hit_0, hit_1, hit_2 };

enum class DamageState { normalAttack, skill_2, skill_3, skill_4, skill_5 };
enum class ManaOfSkill { skill_1_Power, skill_2, skill_3, skill_4, skill_5, skill_6_Defence, skill_7_Dash };
enum class CoolDownState { skill_2, skill_3, skill_4, skill_5, skill_6_Defence, skill_7_Dash };
enum class DashState { idle, moveForward, moveBack };
enum class PosState { sky };
enum class WallState { none, upWall, rightWall, leftWall, downWall };

inline constexpr int kManaSkillCount = 7;
inline constexpr int kCoolDownCount = 6;

// An enumerator's place in a table that follows its enumeration.
template <class Enum>
constexpr std::size_t IndexOf(Enum value) {
  return static_cast<std::size_t>(value);
}

// Skills 2 to 5 are the slots 0 to 3, and every enumeration lists them in a row from its `skill2`.
inline constexpr std::size_t kSkillSlotCount = 4;

template <class Enum>
constexpr Enum OfSkill(Enum skill2, std::size_t slot) {
  return static_cast<Enum>(IndexOf(skill2) + slot);
}
constexpr ManaOfSkill CostOfSkill(std::size_t slot) { return OfSkill(ManaOfSkill::skill_2, slot); }
constexpr CoolDownState CoolDownOfSkill(std::size_t slot) { return OfSkill(CoolDownState::skill_2, slot); }

}  // namespace astrion

/*
 * Works out the fighters' stats, skill damage and star rating for the current battle. Enemy stats
 * grow level by level from a base and then take the adjustment of the mode being played, which is
 * read from the `Controller`. Player stats come from the `DataManager`'s computed values, with
 * buffs and win streaks added on top, except in endless mode, where attack and rated health are
 * fixed figures.
 */
#include <cmath>

#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "core/rules/Calculator.h"
#include "core/rules/Saturate.h"
#include "core/tables/Data.h"

namespace astrion::Calculator {
namespace {

using Struct_Data::ModeData;
using Struct_Json::Enemy_Base;

constexpr int kEnemyFixedHP = 300;
constexpr int kPlayerFixedHP = 700;

bool IsEndless() { return Controller::instance->modeGameState == ModeGameState::endless; }
// The share rises by 0.1 a wave, so wave 5 adds half of the value.
int WithWaveBonus(int value, int wave) { return PlusShare(value, static_cast<float>(wave) * 0.1f); }
int WithPowerBuff(int value) { return PlusShare(value, Controller::instance->gameBuff.powerBuff); }

// Rounds a half to the even neighbour.
int Nearest(float value) { return Truncate(std::nearbyint(value)); }
// The remainder is lost: 100 over 3 hits is 33 each. A skill without hits deals 0 instead of
// dividing by zero.
int PerHit(int damage, int hits) { return hits == 0 ? 0 : damage / hits; }

// One recipe for an enemy stat; attack, health and mana differ just in the data they plug in.
struct EnemyStat {
  float (*rate)(int level);
  int Enemy_Base::*base;
  int towerBase;
  float ModeData::*difficultyShare;
  int fixedPart = 0;

  // Growth compounds from level 2 on. With a rate of 0.5, a base of 100 is 150 at level 2 and 225
  // at level 3; at level 1 it is unchanged.
  int Grown(int value, int toLevel) const {
    for (int level = 2; level <= toLevel; ++level) value = PlusShare(value, rate(level));
    return value;
  }

  int Of(ModeState difficulty, int id, int level) const {
    // The tower has one base for all its enemies, so neither `id` nor `difficulty` matters here.
    if (Controller::instance->modeGameState == ModeGameState::tower) {
      return SaturatedSum(Grown(towerBase, level), fixedPart);
    }
    const int grown = Grown(DataManager::instance->EnemyRow(id).*base, level);
    // The wave's bonus counts the fixed part in; the difficulty's does not.
    if (IsEndless()) return WithWaveBonus(SaturatedSum(grown, fixedPart), level);
    // For a grown health of 1000, a fixed part of 300 and a share of 0.5, this gives 1800, while
    // the same share as a wave bonus gives 1950.
    return SaturatedSum(PlusShare(grown, Data::modeDatas[difficulty].*difficultyShare), fixedPart);
  }
};

// `statsEnemyTowerMode` holds attack, health and mana in that order. Health alone has a fixed
// part.
constexpr EnemyStat kEnemyAtk{ReturnRateEnemyStats_Atk, &Enemy_Base::atk, Data::statsEnemyTowerMode[0],
                              &ModeData::atkPercent};
constexpr EnemyStat kEnemyHP{ReturnRateEnemyStats_HP, &Enemy_Base::hp, Data::statsEnemyTowerMode[1],
                             &ModeData::hpPercent, kEnemyFixedHP};
constexpr EnemyStat kEnemyMana{ReturnRateEnemyStatsMana, &Enemy_Base::mana, Data::statsEnemyTowerMode[2],
                               &ModeData::manaPercent};

}  // namespace

int ReturnAttack_Enemy(ModeState modeState, int idHero, int levelGame) {
  return kEnemyAtk.Of(modeState, idHero, levelGame);
}

int ReturnHP_Enemy(ModeState modeState, int idHero, int levelGame) {
  return kEnemyHP.Of(modeState, idHero, levelGame);
}

int ReturnMana_Enemy(ModeState modeState, int idHero, int levelGame) {
  return kEnemyMana.Of(modeState, idHero, levelGame);
}

std::vector<int> ReturnDamageSkill_Enemy(ModeState modeState, int idHero,
                                         std::span<const float> percentDamage, float mana) {
  const auto& hits = DataManager::instance->EnemyRow(idHero).lstNumberAtkOfSkill;
  std::vector<int> damages;
  for (std::size_t skill = 0; skill < percentDamage.size(); ++skill) {
    // The difficulty's share counts in every mode here, unlike in `EnemyStat::Of`.
    int damage = PlusShare(Nearest(percentDamage[skill] * mana), Data::modeDatas[modeState].atkPercent);
    if (IsEndless()) damage = WithWaveBonus(damage, Controller::instance->levelGameSelected);
    // Splitting comes last, after the bonuses. `at` throws if the row lists fewer skills than
    // there are shares.
    damages.push_back(PerHit(damage, hits.at(skill)));
  }
  return damages;
}

std::vector<int> ReturnDamageSkill_Player_InGame(int idHero, std::span<const float> percentDamage,
                                                 float mana) {
  const auto& hits = DataManager::instance->HeroRow(idHero).lstNumberAtkOfSkill;
  const bool isOnStreak = Controller::instance->countWinSteak >= 2;
  std::vector<int> damages;
  for (std::size_t skill = 0; skill < percentDamage.size(); ++skill) {
    // Here the split comes first, so the streak's factor works on the rounded-down hit: on 33, not
    // on a third of 120.
    const int damage = PerHit(Nearest(percentDamage[skill] * mana), hits.at(skill));
    damages.push_back(isOnStreak ? ShareOf(1.2f, damage) : damage);
  }
  return damages;
}

std::span<float> ReturnAddManaFromAttack_Player_InGame(float maxMana, std::span<float> percentManaFromAtk) {
  // Overwrites the caller's shares, 0.25 of 400 becoming 100, so a second call on the same span
  // would multiply again.
  for (float& share : percentManaFromAtk) share *= maxMana;
  return percentManaFromAtk;
}

std::span<float> ReturnAddManaFromAttack_Enemy(float maxMana, std::span<float> percentManaFromAtk) {
  return ReturnAddManaFromAttack_Player_InGame(maxMana, percentManaFromAtk);
}

int ReturnAttack_Player_ShowUI(int idHero) { return DataManager::instance->StatsOf(idHero).atk; }
int ReturnMana_Player_ShowUI(int idHero) { return DataManager::instance->StatsOf(idHero).mana; }

int ReturnHP_Player_ShowUI(int idHero) {
  // The cached health leaves out the fixed part, which therefore does not grow with the hero's
  // level.
  return SaturatedSum(DataManager::instance->StatsOf(idHero).hp, kPlayerFixedHP);
}

int ReturnAttack_Player_InGame(int idHero) {
  return IsEndless() ? Data::statsHeroEndlessMode[0] : WithPowerBuff(ReturnAttack_Player_ShowUI(idHero));
}

int ReturnHP_Player_InGame(int idHero) {
  if (IsEndless()) return Data::statsHeroEndlessMode[1];
  const float streakFactor = Controller::instance->countWinSteak >= 3 ? 1.3f : 1.f;
  // The buff and the streak, which counts from three wins, both apply to the fixed part as well.
  return ShareOf(streakFactor, WithPowerBuff(ReturnHP_Player_ShowUI(idHero)));
}

int ReturnStar(int curHP, int maxHP, int level) {
  constexpr int kLastUnratedLevel = 10;
  if (level <= kLastUnratedLevel) return 3;
  // Converted before dividing, as integers would give 0 for anything below full health. 350 of 700
  // is exactly 0.5 and earns two stars; 349 earns one.
  const float left = static_cast<float>(curHP) / static_cast<float>(maxHP);
  if (left >= 0.7f) return 3;
  return left >= 0.5f ? 2 : 1;
}

}  // namespace astrion::Calculator

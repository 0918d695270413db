/*
 * Computes hero stats and upgrade prices from levels, and looks up the per-level rates of heroes
 * and enemies. A HeroStat ties a rate function to the base and cached fields of one stat, so
 * attack, mana and health grow by the same rule. The First functions replay growth from the base
 * row, the Update ones add one level to the cached value, and the Bonus ones give the next level's
 * gain. None of them assigns to the cache, so the caller has to store the result.
 */
#include "core/progress/DataManager.h"
#include "core/rules/Calculator.h"
#include "core/rules/Saturate.h"
#include "core/tables/Data.h"

namespace astrion::Calculator {
namespace {

using Struct_Json::Hero_Base;
using Struct_Json::TempHeroStats;

// A level outside every band takes the last band's rate.
auto RateAt(const auto& bands, int level) {
  // Needs at least one band, in ascending order. A band stops short of the next one's start: for
  // hero attack, level 19 takes 0.05 and level 20 takes 0.03.
  for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
    if (level >= bands[i].level && level < bands[i + 1].level) return bands[i].rate;
  }
  return bands.back().rate;
}

int SavedLevel(int idHero) { return DataManager::instance->gameData.lstHero.at(idHero).level; }

struct HeroStat {
  float (*rate)(int level);
  int Hero_Base::*base;
  int TempHeroStats::*cached;

  // Dividing before multiplying makes the flat part step every ten levels. An attack of 100
  // reaching level 10 gains 5 + 5 = 10.
  int Gain(int value, int newLevel) const { return newLevel / 10 * 5 + ShareOf(rate(newLevel), value); }
  int Raised(int value, int newLevel) const { return SaturatedSum(value, Gain(value, newLevel)); }
  int Cached(int idHero) const { return DataManager::instance->StatsOf(idHero).*cached; }

  int First(int idHero) const {
    int value = DataManager::instance->HeroRow(idHero).*base;
    // Each share is taken from the value already raised, then truncated, so levels can't be
    // merged: attack 100 becomes 107 at level 2 and 114 at level 3.
    for (int level = 2, last = SavedLevel(idHero); level <= last; ++level) value = Raised(value, level);
    return value;
  }
  // Expects the new level to be saved while the cached stat is still the old level's. Bonus adds 1
  // instead, because it runs before the new level is saved.
  int AfterLevelUp(int idHero) const { return Raised(Cached(idHero), SavedLevel(idHero)); }
  int Bonus(int idHero) const { return Gain(Cached(idHero), SavedLevel(idHero) + 1); }
};

constexpr HeroStat kAtk{ReturnRateHeroStats_Atk, &Hero_Base::atk, &TempHeroStats::atk};
constexpr HeroStat kMana{ReturnRateHeroStats_Mana, &Hero_Base::mana, &TempHeroStats::mana};
constexpr HeroStat kHP{ReturnRateHeroStats_HP, &Hero_Base::hp, &TempHeroStats::hp};

std::array<int, 2> InGoldAndGems(int gold) {
  constexpr int kGoldPerGem = 100;
  // Rounds the gems up: 110 gold is 2 gems, and so is 200.
  return {gold, gold / kGoldPerGem + (gold % kGoldPerGem > 0 ? 1 : 0)};
}

}  // namespace

float ReturnRateHeroStats_Atk(int level) { return RateAt(Data::upgradeHero_Atk, level); }
float ReturnRateHeroStats_Mana(int level) { return RateAt(Data::upgradeHero_Mana, level); }
float ReturnRateHeroStats_HP(int level) { return RateAt(Data::upgradeHero_HP, level); }
float ReturnRateEnemyStats_Atk(int level) { return RateAt(Data::upgradeEnemy_Atk, level); }
float ReturnRateEnemyStats_HP(int level) { return RateAt(Data::upgradeEnemy_HP, level); }
float ReturnRateEnemyStatsMana(int level) { return RateAt(Data::upgradeEnemy_Mana, level); }
int ReturnRateUpgradeHero(int level) { return RateAt(Data::upgradeHero_PriceGold, level); }

int ReturnHeroStats_Atk_First(int idHero) { return kAtk.First(idHero); }
int ReturnHeroStats_Mana_First(int idHero) { return kMana.First(idHero); }
int ReturnHeroStats_HP_First(int idHero) { return kHP.First(idHero); }

int ReturnHeroStats_Atk_UpdateWhenLevelUp(int idHero) { return kAtk.AfterLevelUp(idHero); }
int ReturnHeroStats_Mana_UpdateWhenLevelUp(int idHero) { return kMana.AfterLevelUp(idHero); }
int ReturnHeroStats_HP_UpdateWhenLevelUp(int idHero) { return kHP.AfterLevelUp(idHero); }

int ReturnHeroStats_Atk_BonusWhenLevelUp(int idHero) { return kAtk.Bonus(idHero); }
int ReturnHeroStats_Mana_BonusWhenLevelUp(int idHero) { return kMana.Bonus(idHero); }
int ReturnHeroStats_HP_BonusWhenLevelUp(int idHero) { return kHP.Bonus(idHero); }

std::array<int, 2> ReturnPriceUpgradeHero_Gold_Gem_First(int idHero) {
  int gold = Data::upgradeHero_PriceGold_Default;
  for (int level = 2, last = SavedLevel(idHero); level <= last; ++level) gold += ReturnRateUpgradeHero(level);
  return InGoldAndGems(gold);
}

std::array<int, 2> ReturnPriceUpgradeHero_Gold_Gem_Update(int idHero) {
  // Agrees with the First version only if run once per level, after the level is saved and before
  // the new price is cached.
  return InGoldAndGems(ReturnPriceUpgradeHero_Gold(idHero) + ReturnRateUpgradeHero(SavedLevel(idHero)));
}

int ReturnPriceUpgradeHero_Gold(int idHero) { return DataManager::instance->StatsOf(idHero).priceGold; }
int ReturnPriceUpgradeHero_Gem(int idHero) { return DataManager::instance->StatsOf(idHero).priceGem; }

}  // namespace astrion::Calculator

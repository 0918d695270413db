#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/flow/Flow.h"
#include "core/tables/DataRows.h"

// The rules' arithmetic. It keeps no state: it reads the tables, the progress and the `Controller`.
namespace astrion::Calculator {

// What one level adds: a share of a stat, or gold to the price of an upgrade.
float ReturnRateHeroStats_Atk(int level);
float ReturnRateHeroStats_Mana(int level);
float ReturnRateHeroStats_HP(int level);
float ReturnRateEnemyStats_Atk(int level);
float ReturnRateEnemyStats_HP(int level);
float ReturnRateEnemyStatsMana(int level);
int ReturnRateUpgradeHero(int level);

// An opponent in the mode being played. `levelGame` is the story level, the tower floor or the endless wave.
int ReturnAttack_Enemy(ModeState modeState, int idHero, int levelGame);
int ReturnHP_Enemy(ModeState modeState, int idHero, int levelGame);
int ReturnMana_Enemy(ModeState modeState, int idHero, int levelGame);

// The damage of one hit of each skill, from the skills' shares of the caster's maximum mana.
std::vector<int> ReturnDamageSkill_Enemy(ModeState modeState, int idHero,
                                         std::span<const float> percentDamage, float mana);
std::vector<int> ReturnDamageSkill_Player_InGame(int idHero, std::span<const float> percentDamage,
                                                 float mana);

// Turn shares of the maximum mana into amounts, in place.
std::span<float> ReturnAddManaFromAttack_Enemy(float maxMana, std::span<float> percentManaFromAtk);
std::span<float> ReturnAddManaFromAttack_Player_InGame(float maxMana, std::span<float> percentManaFromAtk);

// What the hero screen shows. The health and the mana are also the fighter's in every battle.
int ReturnAttack_Player_ShowUI(int idHero);
int ReturnHP_Player_ShowUI(int idHero);
int ReturnMana_Player_ShowUI(int idHero);
int ReturnAttack_Player_InGame(int idHero);
// The health that the star rating counts from; never a fighter's own.
int ReturnHP_Player_InGame(int idHero);
int ReturnStar(int curHP, int maxHP, int level);

// A hero's stats at its saved level, grown from the table.
int ReturnHeroStats_Atk_First(int idHero);
int ReturnHeroStats_Mana_First(int idHero);
int ReturnHeroStats_HP_First(int idHero);
// The same from the cached stats, just after the saved level has gone up by one.
int ReturnHeroStats_Atk_UpdateWhenLevelUp(int idHero);
int ReturnHeroStats_Mana_UpdateWhenLevelUp(int idHero);
int ReturnHeroStats_HP_UpdateWhenLevelUp(int idHero);
// What the next level will add.
int ReturnHeroStats_Atk_BonusWhenLevelUp(int idHero);
int ReturnHeroStats_Mana_BonusWhenLevelUp(int idHero);
int ReturnHeroStats_HP_BonusWhenLevelUp(int idHero);

// The price of the next level as {gold, gems}, worked out in the same two ways as the stats.
std::array<int, 2> ReturnPriceUpgradeHero_Gold_Gem_First(int idHero);
std::array<int, 2> ReturnPriceUpgradeHero_Gold_Gem_Update(int idHero);
int ReturnPriceUpgradeHero_Gold(int idHero);
int ReturnPriceUpgradeHero_Gem(int idHero);

// Gold, then gems for a first win, then one random item. `isWin` also counts the pass for the quests.
std::vector<Reward> ReturnRewardInGamePlay(ModeState modeState, int level, bool isWin = false);
std::vector<Reward> ReturnReward_Endless(int level, int numberKill);
int ReturnGemReward_Tower(int level);
int ReturnGoldReward_Tower(int level);

// The tier of an achievement that follows `countTimes` claimed ones.
Struct_Data::AchievementInfo ReturnAchievementInfo(int idAchievement, int countTimes);

int ReturnDayToSecond(int day);
// Whole seconds since a stored moment (`DateTime::Ticks`); negative for one still to come.
int ReturnTimeToSecond(std::int64_t time);

}  // namespace astrion::Calculator

/*
 * Holds the growth bands for hero prices, hero stats and enemy stats, and the shares each
 * difficulty adds. The Calculator's rate functions search the bands by level, so each table must
 * stay in ascending order and keep at least one row.
 */
#include "core/tables/Data.h"

namespace astrion::Data {

using namespace Struct_Data;

// Reaching level 9 adds 30 gold and reaching level 10 adds 40; from level 90 on, each adds 120.
const std::vector<UpgradeHeroData> upgradeHero_PriceGold{{1, 30},  {10, 40}, {20, 50},  {30, 60},  {40, 70},
                                                         {50, 80}, {60, 90}, {70, 100}, {80, 110}, {90, 120}};

// Shares are truncated, so at level 80 an attack of 900 gains nothing from 0.001 and grows only by
// the flat 40.
const std::vector<HeroStatsData> upgradeHero_Atk{{1, 0.07f},   {10, 0.05f},  {20, 0.03f},   {30, 0.02f},
                                                 {40, 0.01f},  {50, 0.005f}, {60, 0.0025f}, {70, 0.002f},
                                                 {80, 0.001f}, {90, 0.001f}};

const std::vector<HeroStatsData> upgradeHero_Mana{{1, 0.07f},  {10, 0.05f}, {20, 0.03f}, {30, 0.02f},
                                                  {40, 0.01f}, {50, 0.01f}, {60, 0.01f}, {70, 0.01f},
                                                  {80, 0.01f}, {90, 0.01f}};

const std::vector<HeroStatsData> upgradeHero_HP{{1, 0.07f},   {10, 0.05f},  {20, 0.03f},  {30, 0.02f},
                                                {40, 0.01f},  {50, 0.005f}, {60, 0.005f}, {70, 0.005f},
                                                {80, 0.005f}, {90, 0.0025f}};

// These bands start one past the tens: level 10 still takes 0.1 and level 11 takes 0.07. Level 1
// precedes the first band and so takes the last rate, 0.01.
const std::vector<HeroStatsData> upgradeEnemy_Atk{{2, 0.1f},   {11, 0.07f}, {21, 0.06f}, {31, 0.05f},
                                                  {41, 0.04f}, {51, 0.03f}, {61, 0.02f}, {91, 0.01f}};

const std::vector<HeroStatsData> upgradeEnemy_HP{{2, 0.2f},   {11, 0.15f}, {21, 0.08f}, {31, 0.07f},
                                                 {41, 0.06f}, {51, 0.05f}, {61, 0.04f}, {71, 0.03f},
                                                 {81, 0.02f}, {91, 0.01f}};

// Copies the attack table during start-up, so it must stay below it in this file.
const std::vector<HeroStatsData> upgradeEnemy_Mana = upgradeEnemy_Atk;

// Shares are added on top of the base: a goldPercent of 0.5 turns 95 gold into 142.
const PerMode<ModeData> modeDatas{{
    ModeData{.atkPercent = 0, .hpPercent = 0, .manaPercent = 0, .goldPercent = 0},
    ModeData{.atkPercent = 0.7f, .hpPercent = 0.7f, .manaPercent = 0.2f, .goldPercent = 0.2f},
    ModeData{.atkPercent = 1.3f, .hpPercent = 1.3f, .manaPercent = 0.5f, .goldPercent = 0.5f},
}};

}  // namespace astrion::Data

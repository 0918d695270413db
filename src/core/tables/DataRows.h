#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tables/Reward.h"

namespace astrion {

// The rows of `Data::quest_DailyQuest`.
namespace DailyQuestId {
enum : int { passEasy, passNormal, watchVideo, upgradeHero, spin, playEndless, claimTower, completeQuests };
}

// The rows of `Data::quest_Achievements`.
namespace AchievementId {
enum : int {
  killEnemy,
  passEasy,
  watchVideo,
  oneHeroLevel,
  twoHeroesLevel,
  fiveHeroesLevel,
  summonHero,
  passNormal,
  passHard,
  likeFanpage,
  joinGroup,
  playEndless,
  passTower,
};
}  // namespace AchievementId

// The rows of the tables in `Data`.
namespace Struct_Data {

// One tier of a daily quest.
struct Quest_Data {
  int idProduct, numberNeed, numberReward;
};

struct DailyQuest {
  std::string questName;
  std::string questDes;  // {0} stands for the goal
  bool isShowButtonGo;
  std::vector<Quest_Data> quest_Datas;
};

struct Achievement {
  int id;
  std::string questName;
  std::string questDes;  // {0} stands for the goal
  bool isShowButtonGo;
};

// One tier of an achievement.
struct AchievementInfo {
  static constexpr int unlimited = -1;

  int id = 0, idProduct = 0, numberNeed = 0, numberReward = 0;
  int numberTimesLimited = 0;  // how many tiers there are, or `unlimited`
  int numberNeed_2 = 0;        // the level that `numberNeed` heroes must reach, where that is the goal

  bool operator==(const AchievementInfo&) const = default;
};

struct SpinData_Data {
  std::string name;
  int idProduct, number;
  int rate;  // the first sector whose rate is above a draw from 0 to 999 wins
};

struct DailyGiftData {
  int day, idProduct, number;
};

struct ItemIAPData {
  std::string name;
  int idProduct, number;
};

using StarterData = Reward;
using ProductReward = Reward;

struct AstrionPassData {
  int day;
};

// A band runs from its level up to the next band's. Each level in it adds `rate` gold to the price.
struct UpgradeHeroData {
  int level, rate;
};

// Likewise, each level adding the share `rate` to a stat.
struct HeroStatsData {
  int level;
  float rate;
};

struct StarRewardOfMode {
  int numberNeed, idProduct, numberReward;
};

struct StarRewardData {
  static constexpr int tiers = 10;

  std::array<StarRewardOfMode, tiers> starRewardOfModes;
};

// What a difficulty adds to the opponents and to the gold, as shares.
struct ModeData {
  float atkPercent, hpPercent, manaPercent, goldPercent;
};

struct TowerData {
  int idProduct, secondBuffStamina, maxStamina, maxPurify;
};

}  // namespace Struct_Data
}  // namespace astrion

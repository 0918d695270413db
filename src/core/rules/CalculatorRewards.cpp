/*
 * Decides what the player earns from story levels, endless runs, tower floors and achievements,
 * and converts times to seconds. The reward functions read progress through DataManager::instance
 * where they need it and return lists or amounts without granting them. A story win is the
 * exception in that it also reports to the quest counters and the analytics log. Most amounts go
 * through the saturating helpers, so extreme counts stop at the int limits.
 */
#include <algorithm>

#include "core/glue/AnalyticManager.h"
#include "core/progress/DataManager.h"
#include "core/rules/Calculator.h"
#include "core/rules/Saturate.h"
#include "core/tables/Data.h"
#include "engine/base/Random.h"
#include "engine/time/DateTime.h"

namespace astrion::Calculator {
namespace {

constexpr int kFirstWinGems = 3;

void CountStoryWin(ModeState difficulty, int gold) {
  DataManager& progress = *DataManager::instance;
  switch (difficulty) {
    case ModeState::easy: progress.SetQuest_PassLvEasy(); break;
    case ModeState::normal: progress.SetQuest_PassLvNormal(); break;
    case ModeState::hard: progress.SetQuest_PassLvHard(); break;
  }
  AnalyticManager::Log(Config::GOLD_GEM_IN_OUT, {"gold_in_win_level", gold});
  AnalyticManager::Log(Config::GOLD_GEM_IN_OUT, {"gem_in_win_level", kFirstWinGems});
}

// Keeps one entry per product, in the order first drawn, so repeated draws raise a count and don't
// lengthen the list.
void AddOne(std::vector<Reward>& rewards, int idProduct) {
  const auto same = std::ranges::find(rewards, idProduct, &Reward::idProduct);
  if (same == rewards.end()) {
    rewards.push_back({idProduct, 1});
  } else {
    ++same->number;
  }
}

}  // namespace

std::vector<Reward> ReturnRewardInGamePlay(ModeState modeState, int level, bool isWin) {
  const DataManager& progress = *DataManager::instance;
  // Levels count from 1 and the list from 0. The stars must be read before this win is recorded,
  // or a first win would count as a replay and pay half.
  const bool isReplay = progress.storyModeInfo.lstLevelStoryModeInfo.at(level - 1)[modeState].star > 0;
  // The difficulty's share is added before the halving. Level 10 on normal gives 95 + 19 = 114
  // gold, or 57 on a replay.
  const int gold = PlusShare(45 + 5 * level, Data::modeDatas[modeState].goldPercent) / (isReplay ? 2 : 1);

  std::vector<Reward> rewards{{ProductId::gold, gold}};
  if (!isReplay && level >= progress.Frontier(modeState)) {
    rewards.push_back({ProductId::gem, kFirstWinGems});
  }
  if (isWin) CountStoryWin(modeState, gold);
  // The upper end is exclusive, hence the + 1. The draw relies on the ids from hpPotion to bean
  // being consecutive.
  rewards.push_back({Random::Range(ProductId::hpPotion, ProductId::bean + 1), 1});
  return rewards;
}

std::vector<Reward> ReturnReward_Endless(int level, int numberKill) {
  constexpr int kPaidKillsPerWave = 15;
  if (numberKill <= 0) return {};

  const int waves = std::max(level, 0);
  // Caps the kills that pay at 15 per wave. Level 3 with 50 kills pays for 45: 50 * 3 * 45 = 6750
  // gold, 10 gems and two item draws.
  const int paidKills = std::min(numberKill, SaturatedProduct(kPaidKillsPerWave, waves));
  std::vector<Reward> rewards{{ProductId::gold, SaturatedProduct(SaturatedProduct(50, waves), paidKills)}};
  if (waves <= 1) return rewards;

  rewards.push_back({ProductId::gem, SaturatedProduct(5, waves - 1)});
  const auto& items = Data::lstIDReward_Endless;
  for (int draw = 1; draw < waves; ++draw) AddOne(rewards, items[Random::Range(0, int{items.size()})]);
  return rewards;
}

int ReturnGemReward_Tower(int level) { return std::min(level, Data::towerTopFloor) / 5 + 1; }

int ReturnGoldReward_Tower(int level) {
  const int floor = std::min(level, Data::towerTopFloor);
  // The check keeps floor 0 from dividing by zero. Floor 1 gives 200, floor 3 gives 333, and
  // floors above 44 pay the same 4402 as floor 44.
  return floor > 0 ? 100 * floor + 100 / floor : 0;
}

Struct_Data::AchievementInfo ReturnAchievementInfo(int idAchievement, int countTimes) {
  using namespace AchievementId;
  using ProductId::gem, ProductId::gold;
  constexpr int unlimited = Struct_Data::AchievementInfo::unlimited;

  const int id = idAchievement;
  const int levels = static_cast<int>(DataManager::instance->storyModeData.lstLevel.size());
  const int heroes = static_cast<int>(DataManager::instance->gameData.lstHero.size());
  // Grows a goal or payout by tier, with countTimes 0 as the first: killEnemy asks for 5 and pays
  // 100, then at countTimes 2 asks for 15 and pays 200.
  const auto rising = [countTimes](int first, int step) {
    return SaturatedSum(first, SaturatedProduct(step, countTimes));
  };
  const int fives = rising(5, 5);

  // {id, product, goal, amount, tiers, hero level}
  switch (id) {
    case killEnemy: return {id, gold, fives, rising(100, 50), unlimited};
    case passEasy: return {id, gold, fives, rising(200, 200), levels};
    case watchVideo: return {id, gold, fives, rising(300, 300), unlimited};
    case oneHeroLevel: return {id, gem, 1, 2, unlimited, fives};
    case twoHeroesLevel: return {id, gem, 2, 3, unlimited, fives};
    case fiveHeroesLevel: return {id, gem, 5, 5, unlimited, fives};
    case summonHero:
      // The product is drawn anew on each call, so two calls for the same tier can disagree; keep
      // one result to show and pay the same item.
      return {id, Random::Range(ProductId::hpPotion, ProductId::manaPotion + 1), rising(2, 1), 2, heroes - 1};
    case passNormal: return {id, gold, fives, rising(1000, 1000), levels};
    case passHard: return {id, gold, fives, rising(1500, 1500), levels};
    case likeFanpage:
    case joinGroup: return {id, gold, 1, 5000, 1};
    case playEndless: {
      constexpr int kFirstGoals[] = {1, 3, 3, 3, 5, 5};
      // The first six goals come from the list and a negative count uses the first. From
      // countTimes 6 the common rule takes over, with a goal of 35.
      const int goal = countTimes < std::ssize(kFirstGoals) ? kFirstGoals[std::max(countTimes, 0)] : fives;
      return {id, gold, goal, rising(300, 300), unlimited};
    }
    case passTower: return {id, gold, rising(1, 1), rising(300, 100), unlimited};
    default: return {id};
  }
}

// Saturates from 24856 days on, where the product would exceed an int.
int ReturnDayToSecond(int day) { return SaturatedProduct(day, 86400); }

int ReturnTimeToSecond(std::int64_t time) {
  return Truncate(DateTime::Now().SecondsSince(DateTime::FromTicks(time)));
}

}  // namespace astrion::Calculator

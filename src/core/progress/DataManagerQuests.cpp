/*
 * Counts the player's deeds towards daily quests and achievements, moves a row on to its next tier
 * when a reward is claimed, and tells which rows have something to claim. The SetQuest methods are
 * thin fronts that name the rows a deed belongs to; CountDeed does the counting, storing and
 * announcing. In each row, countTimes is the current tier, curNumber the progress and isComplete
 * the end of the last tier. Rows are found by position, so the progress lists must stay in step
 * with the quest tables.
 */
#include "core/progress/DataManager.h"
#include "core/progress/RecordStore.h"
#include "core/rules/Calculator.h"
#include "core/rules/Saturate.h"

namespace astrion {

using Calculator::ReturnAchievementInfo;
using RecordStore::Store;
using Struct_Json::Quest_Parent;
using enum RedPointType;

namespace {

namespace Daily = DailyQuestId;
namespace Lasting = AchievementId;
constexpr int kNoRow = -1;

// With three tiers, the first two claims take countTimes from 0 to 1 and 2, and the third sets
// isComplete instead. countTimes thus never passes the last tier and stays usable as an index into
// the table. An unlimited row never completes.
void ClaimTier(Quest_Parent& progress, int tiers) {
  if (tiers == Struct_Data::AchievementInfo::unlimited || progress.countTimes < tiers - 1) {
    AddToCount(progress.countTimes, 1);
  } else {
    progress.isComplete = true;
  }
}

}  // namespace

// With an empty list the deed is counted and stored, but no red point is announced.
void DataManager::SetQuest_KillEnemy() { CountDeed(kNoRow, Lasting::killEnemy, {}); }
void DataManager::SetQuest_PassLvEasy() { CountDeed(Daily::passEasy, Lasting::passEasy, {}); }
void DataManager::SetQuest_PassLvNormal() { CountDeed(Daily::passNormal, Lasting::passNormal, {}); }
void DataManager::SetQuest_PassLvHard() { CountDeed(kNoRow, Lasting::passHard, {}); }
void DataManager::SetQuest_UpgradeHero() { CountDeed(Daily::upgradeHero, kNoRow, {questAll, quest}); }
void DataManager::SetQuest_Spin() { CountDeed(Daily::spin, kNoRow, {questAll, quest}); }
void DataManager::SetQuest_CompleteAllQuest() { CountDeed(Daily::completeQuests, kNoRow, {questAll, quest}); }
void DataManager::SetQuest_UnlockHero() { CountDeed(kNoRow, Lasting::summonHero, {questAll, achievement}); }
void DataManager::SetQuest_PassTowerMode() { CountDeed(kNoRow, Lasting::passTower, {questAll, achievement}); }
void DataManager::SetQuest_LikeFanpage() { CountDeed(kNoRow, Lasting::likeFanpage, {questAll, achievement}); }
void DataManager::SetQuest_JoinGroup() { CountDeed(kNoRow, Lasting::joinGroup, {questAll, achievement}); }

void DataManager::SetQuest_Video() {
  CountDeed(Daily::watchVideo, Lasting::watchVideo, {questAll, quest, achievement});
}

void DataManager::SetQuest_PlayEnlessMode() {
  CountDeed(Daily::playEndless, Lasting::playEndless, {questAll, quest, achievement});
}

void DataManager::SetQuest_PlayClaimRewardTowerMode() {
  CountDeed(Daily::claimTower, kNoRow, {questAll, quest});
}

void DataManager::SetQuest_HeroLvUp_1Hero(int level) { CountHeroAtLevel(Lasting::oneHeroLevel, level); }
void DataManager::SetQuest_HeroLvUp_2Hero(int level) { CountHeroAtLevel(Lasting::twoHeroesLevel, level); }
void DataManager::SetQuest_HeroLvUp_5Hero(int level) { CountHeroAtLevel(Lasting::fiveHeroesLevel, level); }

void DataManager::CountDeed(int dailyRow, int achievementRow, std::initializer_list<RedPointType> dots) {
  // kNoRow must be ruled out before the lookup, since the brackets would take -1 as an index.
  if (dailyRow != kNoRow) AddToCount(questData.dailyQuests_Parent[dailyRow].curNumber, 1);
  if (achievementRow != kNoRow) AddToCount(questData.achievements_Parent[achievementRow].curNumber, 1);
  Store(&questData);
  Broadcast(dots);
}

void DataManager::CountHeroAtLevel(int achievementRow, int level) {
  const int tier = questData.achievements_Parent[achievementRow].countTimes;
  // Equality rather than "at least" makes a hero count once, on reaching the goal: for a goal of
  // level 10, the step from 9 to 10 counts and the step from 10 to 11 does not. Rows without a
  // level goal have 0 here.
  if (level != ReturnAchievementInfo(achievementRow, tier).numberNeed_2) return;
  CountDeed(kNoRow, achievementRow, {questAll, achievement});
}

void DataManager::SetClaimDailyQuest(int row) {
  ClaimTier(questData.dailyQuests_Parent.at(row), std::ssize(Data::quest_DailyQuest.at(row).quest_Datas));
  Store(&questData);
  Broadcast({questAll, quest});
  // A claim is itself a deed for the completeQuests row, which is why this one call touches two
  // rows.
  SetQuest_CompleteAllQuest();
}

void DataManager::SetClaimAchievement(int row) {
  Quest_Parent& progress = questData.achievements_Parent.at(row);
  // The tier limit is looked up with the tier being claimed, before ClaimTier moves countTimes on.
  // The goal below is then read for the new tier.
  ClaimTier(progress, ReturnAchievementInfo(row, progress.countTimes).numberTimesLimited);

  // A goal of hero levels starts over, with the heroes who have already got there.
  if (const int level = ReturnAchievementInfo(row, progress.countTimes).numberNeed_2; level > 0) {
    progress.curNumber = 0;
    for (const Struct_Json::Hero& hero : gameData.lstHero) {
      // Passes the goal, not the hero's own level: a hero at 14 has passed a goal of 10, and the
      // equality test in CountHeroAtLevel would turn 14 away.
      if (hero.level >= level) CountHeroAtLevel(row, level);
    }
  }
  Store(&questData);
  Broadcast({questAll, achievement});
}

void DataManager::RefreshDailyQuest() {
  // Clears the tier and the completion as well as the progress, so each daily quest starts again
  // from its first tier.
  std::ranges::fill(questData.dailyQuests_Parent, Quest_Parent{});
  Store(&questData);
  Broadcast({questAll, quest});
}

bool DataManager::ShowRedPoint_Quest() const {
  for (std::size_t row = 0; row < Data::quest_DailyQuest.size(); ++row) {
    // The names bind by position, so the order of members in Quest_Parent matters: swapping
    // countTimes and curNumber there would compile and exchange tier and progress here.
    const auto& [isComplete, tier, done] = questData.dailyQuests_Parent[row];
    if (!isComplete && done >= Data::quest_DailyQuest[row].quest_Datas.at(tier).numberNeed) return true;
  }
  return false;
}

bool DataManager::ShowRedPoint_Achievement() const {
  return std::ranges::any_of(Data::quest_Achievements, [this](const Struct_Data::Achievement& row) {
    const auto& [isComplete, tier, done] = questData.achievements_Parent[row.id];
    return !isComplete && done >= ReturnAchievementInfo(row.id, tier).numberNeed;
  });
}

bool DataManager::ShowRedPoint_QuestAll() const { return ShowRedPoint_Quest() || ShowRedPoint_Achievement(); }

}  // namespace astrion

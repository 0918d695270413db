/*
 * Checks how the saved progress changes with wins, deeds, claims and the passing of days. A test
 * starts from a save built for its case, calls one or a few methods on the progress, and reads the
 * result back from what was stored, not from the objects in memory. Where time matters, it is
 * moved by setting the clock before the start or by a restart that lets some seconds go by.
 */
#include <gmock/gmock.h>

#include "core/ProgressTest.h"

namespace astrion {
namespace {

using namespace Struct_Json;
using Advancement = ProgressTest;

TEST_F(Advancement, AStoryWinKeepsTheBestStarsAndMovesTheFrontier) {
  // Every level before the frontier has 2 stars.
  const struct {
    // With the frontier at 7, six levels hold 12 stars. Winning level 3 with 3 stars lifts its
    // best from 2 to 3, so gained is 1 and the total 13, while 1 star changes neither. At 60 the
    // frontier stops, and the selected level stays where it is.
    int frontier, level, stars, newFrontier, selected, best, gained;
  } cases[] = {
      {7, 7, 1, 8, 8, 1, 1},     {7, 3, 1, 7, 4, 2, 0},     {7, 3, 3, 7, 4, 3, 1},
      {59, 59, 3, 60, 60, 3, 3}, {60, 60, 2, 60, 60, 2, 2}, {60, 5, 3, 60, 5, 3, 1},
  };
  for (const auto& each : cases) {
    // The difference of the addresses is the number of the row, which needs the loop to go by
    // reference.
    SCOPED_TRACE(&each - cases);
    Start(Save().StoryLevel(ModeState::normal, each.frontier, 2));
    Game().levelGameSelected = each.level;
    Progress().SetStoryMode_Win(ModeState::normal, each.stars);

    const SavedGame saved = Saved();
    // The modes on either side of the normal one must stay at level 1.
    EXPECT_THAT(saved.levelMode.levelGames, testing::ElementsAre(1, each.newFrontier, 1));
    EXPECT_EQ(Game().levelGameSelected, each.selected);
    EXPECT_EQ(saved.Stars(ModeState::normal, each.level), each.best);
    EXPECT_EQ(saved.levelMode.numberStars[ModeState::normal], 2 * (each.frontier - 1) + each.gained);
  }
}

TEST_F(Advancement, TheTowerFloorStaysBetweenOneAndTheTop) {
  for (const auto& [floor, entered, won] : {std::array{1, 1, 2}, {5, 4, 6}, {43, 42, 44}, {44, 43, 44}}) {
    Start(Save().TowerFloor(floor));
    // The loss is stored first and the win then overrides it. The win counts from the floor passed
    // in, so floor 5 goes to 4 and then to 6, not to 5.
    Progress().SetTower_Lose(floor);
    EXPECT_EQ(Saved().towerFloor, entered);
    Progress().SetTower_Win(floor);
    EXPECT_EQ(Saved().towerFloor, won);
  }
}

TEST_F(Advancement, EachDeedCountsForItsOwnRows) {
  const struct {
    void (DataManager::*deed)();
    // A row of -1 means that the deed counts for nothing in that list.
    int daily, achievement;
  } cases[] = {
      {&DataManager::SetQuest_KillEnemy, -1, 0},
      {&DataManager::SetQuest_PassLvEasy, 0, 1},
      {&DataManager::SetQuest_PassLvNormal, 1, 7},
      {&DataManager::SetQuest_PassLvHard, -1, 8},
      {&DataManager::SetQuest_Video, 2, 2},
      {&DataManager::SetQuest_UpgradeHero, 3, -1},
      {&DataManager::SetQuest_Spin, 4, -1},
      {&DataManager::SetQuest_PlayEnlessMode, 5, 11},
      {&DataManager::SetQuest_PlayClaimRewardTowerMode, 6, -1},
      {&DataManager::SetQuest_PassTowerMode, -1, 12},
  };
  for (const auto& [deed, daily, achievement] : cases) {
    Start();
    (Progress().*deed)();
    Quest expected = Quest::New();
    if (daily >= 0) ++expected.dailyQuests_Parent[daily].curNumber;
    if (achievement >= 0) ++expected.achievements_Parent[achievement].curNumber;
    // Compares the whole stored text, so a count added to a wrong row fails as well.
    EXPECT_EQ(Prefs::GetString(Quest::key), ToJson(&expected));
  }
}

TEST_F(Advancement, ADailyQuestsTiersNeedGrowingTotals) {
  Start();
  for (int videos = 1; videos <= 20; ++videos) {
    Progress().SetQuest_Video();
    const bool isDue = videos == 5 || videos == 10 || videos == 15;
    ASSERT_EQ(Progress().ShowRedPoint_Quest(), isDue) << videos;
    // Claimed as soon as it is due, or the red point would still be lit at the next video. After
    // the third claim no further one comes due, up to 20 videos.
    if (isDue) Progress().SetClaimDailyQuest(DailyQuestId::watchVideo);
  }
  EXPECT_EQ(Saved().DailyCount(DailyQuestId::completeQuests), 3);
}

TEST_F(Advancement, ALevelAchievementStartsOverWithTheHeroesAlreadyThere) {
  Start(Save().Hero(0, 4).Hero(1, 4).Hero(2, 12));
  EXPECT_FALSE(Progress().ShowRedPoint_Achievement());
  // Three level-ups go to two heroes and the count is 2, so the second one of hero 1 adds nothing.
  // After the claim it is 1 and not 0, because hero 2, at 12, already meets the next step.
  for (const int hero : {0, 1, 1}) Progress().SetHeroLevelUp(hero);
  EXPECT_EQ(Saved().AchievementCount(AchievementId::twoHeroesLevel), 2);
  EXPECT_TRUE(Progress().ShowRedPoint_Achievement());

  Progress().SetClaimAchievement(AchievementId::twoHeroesLevel);
  EXPECT_EQ(Saved().AchievementCount(AchievementId::twoHeroesLevel), 1);
}

TEST_F(Advancement, OnlyALimitedAchievementEnds) {
  Start();
  for (const int row : {AchievementId::killEnemy, AchievementId::joinGroup})
    Progress().SetClaimAchievement(row);
  const auto rows = Saved().quests.achievements_Parent;
  EXPECT_FALSE(rows[AchievementId::killEnemy].isComplete);
  EXPECT_EQ(rows[AchievementId::killEnemy].countTimes, 1);
  EXPECT_TRUE(rows[AchievementId::joinGroup].isComplete);
}

TEST_F(Advancement, ADayIsNewWhenAnyPartOfTheDateIsLater) {
  // Year, month and day are looked at one by one. The 20th of February counts as new after the
  // 10th of March, because 20 is more than 10, but the 9th of March does not. The time of day
  // plays no part.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"2026-01-31T23:00:00", "2026-02-01T00:10:00", true},
      {"2026-12-31T23:00:00", "2027-01-01T00:10:00", true},
      {"2026-03-10T12:00:00", "2026-02-20T12:00:00", true},
      {"2026-03-10T00:00:00", "2026-03-10T23:59:59", false},
      {"2026-03-10T12:00:00", "2026-03-09T12:00:00", false},
  };
  for (const auto& [last, now, isNew] : cases) {
    clock.now = *DateTime::Parse(now);
    Start(Save().With(NextDay{DateTime::Parse(last)->Ticks()}));
    EXPECT_EQ(Progress().OnNextDay(), isNew) << now;
    // The new date must have been stored by the first call, or the same day would count as new
    // again.
    Restart();
    EXPECT_FALSE(Progress().OnNextDay()) << now;
  }
}

TEST_F(Advancement, ANewDayRenewsAllThatIsDaily) {
  Start(
      Save().Tickets(0).With(SpinData{false}).Set(KeyDatas::KEY_GOLD_FREE, 1).Set(KeyDatas::KEY_GEM_FREE, 1));
  Progress().SetQuest_Video();
  EXPECT_TRUE(Progress().SubPurify());
  EXPECT_FALSE(Progress().SubPurify());

  Progress().OnNextDay();
  EXPECT_EQ(Saved().tickets, 3);
  EXPECT_EQ(Saved().tower.purify, 1);
  EXPECT_EQ(Saved().DailyCount(DailyQuestId::watchVideo), 0);
  // The same video counted for both lists, and the new day clears the daily one alone.
  EXPECT_EQ(Saved().AchievementCount(AchievementId::watchVideo), 1);
  EXPECT_TRUE(Stored<SpinData>().isFree);
  EXPECT_TRUE(Progress().ShowRedPoint_GoldFree() && Progress().ShowRedPoint_GemFree());
}

TEST_F(Advancement, TheGiftWaitsToBeClaimedExceptOnItsLastDay) {
  const struct {
    DailyGift_Json gift;
    // A claimed gift moves on to the next day and an unclaimed one waits. Day 5 goes back to 0
    // either way and sets the multiplier to 2.
    int nextDay, multiplier;
  } cases[] = {{{2, true}, 3, 1}, {{2, false}, 2, 1}, {{5, true}, 0, 2}, {{5, false}, 0, 2}};
  for (const auto& [gift, nextDay, multiplier] : cases) {
    Start(Save().With(gift));
    Progress().OnNextDay();
    EXPECT_EQ(Saved().dailyGift.day, nextDay);
    EXPECT_FALSE(Saved().dailyGift.isReceived);
    EXPECT_EQ(Prefs::GetInt(KeyDatas::key_reset_dailyreward, 1), multiplier);
  }
}

TEST_F(Advancement, ThePassRunsForThirtyDays) {
  Start();
  Progress().SetBuyAstrionPass();
  // One second short of 2,592,000 the pass still runs, and the next second ends it and sets its
  // record back to zeros.
  Restart(30 * 86400 - 1);
  EXPECT_TRUE(Progress().CheckShowPopupAstrionPassActive());
  Restart(1);
  EXPECT_FALSE(Progress().CheckShowPopupAstrionPassActive());
  EXPECT_EQ(Prefs::GetString(AstrionPass::key), R"({"second":0,"time":0})");
}

}  // namespace
}  // namespace astrion

/*
 * Checks the figures behind fights, upgrades and rewards against worked numbers. The formulas are
 * free functions that read the shared Controller for mode, streak, buff and selected level, and
 * the progress store for tables and hero stats, so a test sets those fields first and then asks
 * for a figure. The fixture builds both afresh before each test, and a setting made inside a test
 * stays in force until its end. Where the kind of a rewarded item is not fixed, the checks accept
 * several kinds or look at the total alone.
 */
#include <gmock/gmock.h>

#include "core/ProgressTest.h"
#include "core/rules/Calculator.h"
#include "core/rules/Saturate.h"

namespace astrion {
namespace {

using namespace Calculator;
using testing::ElementsAre;
using enum ModeState;

// Fighter 0 of each side gets known stats, so that tuning the tables moves no figure here.
struct Rules : ProgressTest {
  // Start comes first because it creates the store whose tables are overwritten here. A hero's
  // upgraded stats are held apart from his table row, so hero 0 needs both, while the enemy needs
  // the row alone.
  void SetUp() override {
    Start();
    const Struct_Json::Fighter_Base row{
        .atk = 20, .hp = 150, .mana = 50, .lstNumberAtkOfSkill = {1, 1, 3, 0}};
    Progress().enemyData.lstEnemy[0] = {row};
    Progress().heroData.lstHero[0] = {row};
    Progress().tempUpgradeHero.lstTempHeroStats[0] = {.atk = 100, .mana = 60, .hp = 800};
  }
};

TEST_F(Rules, ABandRunsFromItsLevelToTheNext) {
  // A band includes its lower bound: level 9 still gives 30 and level 10 already gives 40. Level 0
  // lies below the first band and gets the same 120 as level 95.
  for (const auto& [level, gold] : {std::pair{1, 30}, {9, 30}, {10, 40}, {89, 110}, {95, 120}, {0, 120}}) {
    EXPECT_EQ(ReturnRateUpgradeHero(level), gold) << level;
  }
}

TEST_F(Rules, OpponentsGrowByLevelModeAndDifficulty) {
  const struct {
    ModeGameState mode;
    ModeState difficulty;
    int level;
    std::array<int, 3> atkHPMana;
  } cases[] = {
      {ModeGameState::storyMode, easy, 1, {20, 450, 50}},
      {ModeGameState::storyMode, easy, 3, {24, 516, 60}},
      {ModeGameState::storyMode, normal, 3, {40, 667, 72}},
      {ModeGameState::storyMode, hard, 3, {55, 796, 90}},
      {ModeGameState::endless, hard, 3, {31, 670, 78}},
      {ModeGameState::tower, hard, 3, {121, 3180, 302}},
  };
  // The enemy formulas have no parameter for the mode and read it from the Controller, so it has
  // to be set before each row is asked for.
  for (const auto& [mode, difficulty, level, expected] : cases) {
    Game().modeGameState = mode;
    EXPECT_EQ((std::array{ReturnAttack_Enemy(difficulty, 0, level), ReturnHP_Enemy(difficulty, 0, level),
                          ReturnMana_Enemy(difficulty, 0, level)}),
              expected);
  }
  Game().modeGameState = ModeGameState::endless;
  // At level 5000 the health outgrows an int, and the result has to stop at the largest one
  // instead of wrapping round to a negative health.
  EXPECT_EQ(ReturnHP_Enemy(easy, 0, 5000), kIntMax);
}

TEST_F(Rules, SkillDamageRoundsToEvenAndIsSpreadOverItsHits) {
  // A damage of 10 times these shares is 2.5, 7.5, 100 and 10. The two halves go to the even
  // neighbour, 2 and 8. The third skill spreads 100 over the 3 hits in its row, 33 each, and the
  // last has 0 hits in its row, which must give 0 and not a division by zero.
  const float shares[] = {0.25f, 0.75f, 10, 1};
  Game().countWinSteak = 1;
  EXPECT_THAT(ReturnDamageSkill_Player_InGame(0, shares, 10), ElementsAre(2, 8, 33, 0));
  Game().countWinSteak = 2;
  EXPECT_THAT(ReturnDamageSkill_Player_InGame(0, shares, 10), ElementsAre(2, 9, 39, 0));

  EXPECT_THAT(ReturnDamageSkill_Enemy(normal, 0, shares, 10), ElementsAre(3, 13, 56, 0));
  Game().modeGameState = ModeGameState::endless;
  Game().levelGameSelected = 5;
  EXPECT_THAT(ReturnDamageSkill_Enemy(normal, 0, shares, 10), ElementsAre(4, 19, 85, 0));
}

TEST_F(Rules, TheBuffAndTheStreakLeaveTheFightersHealthAlone) {
  Game().SetGameBuff_BuffDamage(true);
  Game().countWinSteak = 3;
  EXPECT_EQ(ReturnAttack_Player_InGame(0), 120);
  EXPECT_EQ(ReturnHP_Player_InGame(0), 2340);
  EXPECT_EQ(ReturnHP_Player_ShowUI(0), 1500);

  // Buff and streak stay set, so the mode alone makes the difference between 120 and 30.
  Game().modeGameState = ModeGameState::endless;
  EXPECT_EQ(ReturnAttack_Player_InGame(0), 30);
}

TEST_F(Rules, StarsFollowTheHealthLeftAfterLevelTen) {
  // Up to level 10 the health does not matter, and even 0 left earns three stars. From level 11 on
  // it does, and a maximum of 0 must still give an answer, the lowest one.
  EXPECT_EQ(ReturnStar(0, 100, 10), 3);
  EXPECT_EQ(ReturnStar(0, 0, 11), 1);
  // Both limits are inclusive: out of 100 health, 70 is enough for three stars and 50 for two.
  for (const auto& [health, stars] : {std::pair{70, 3}, {69, 2}, {50, 2}, {49, 1}}) {
    EXPECT_EQ(ReturnStar(health, 100, 11), stars) << health;
  }
}

TEST_F(Rules, AHeroGrowsByItsBandAndFiveMoreEveryTenLevels) {
  Progress().gameData.lstHero[0].level = 11;
  EXPECT_EQ(ReturnHeroStats_Atk_First(0), 40);  // +1 eight times, then +6 twice
  EXPECT_THAT(ReturnPriceUpgradeHero_Gold_Gem_First(0), ElementsAre(370, 4));
}

TEST_F(Rules, LevellingUpGivesThePromisedBonusAndSurvivesARestart) {
  constexpr int hero = 4;
  for (int level = 2; level <= 100; ++level) {
    // The bonus has to be read before the level-up, because afterwards the same calls describe the
    // step to the next level.
    const std::array promised{ReturnAttack_Player_ShowUI(hero) + ReturnHeroStats_Atk_BonusWhenLevelUp(hero),
                              ReturnMana_Player_ShowUI(hero) + ReturnHeroStats_Mana_BonusWhenLevelUp(hero),
                              ReturnHP_Player_ShowUI(hero) + ReturnHeroStats_HP_BonusWhenLevelUp(hero)};
    // The level rises first, then price and stats are brought up to date with it. Each round
    // builds on the last, so the assertion ends the test at the first level that breaks its
    // promise.
    Progress().SetHeroLevelUp(hero);
    Progress().SetTempUpgradeHero_Gold_Gem_UpdatePrice(hero);
    Progress().SetTempUpgradeHero_UpdateStats(hero);
    ASSERT_EQ((std::array{ReturnAttack_Player_ShowUI(hero), ReturnMana_Player_ShowUI(hero),
                          ReturnHP_Player_ShowUI(hero)}),
              promised);
  }
  const auto reached = Progress().StatsOf(hero);
  // A stored hero entry holds the level but no stats, so the new store has to arrive at the same
  // stats from the level that grew here step by step.
  Restart();
  EXPECT_EQ(Progress().StatsOf(hero), reached);
}

TEST_F(Rules, AFirstWinPaysGemsAndAReplayHalfTheGold) {
  Start(Save().EasyLevel(11));
  // The item can be any one of three products, so the matcher accepts each of them, but one piece
  // only.
  const auto item = testing::AnyOf(Reward{27, 1}, Reward{28, 1}, Reward{29, 1});
  // Easy level 11 is the one reached, so winning it is a first win, while level 10 is a replay and
  // brings no gems. Hard keeps a progress of its own, so its level 1 is still a first win.
  EXPECT_THAT(ReturnRewardInGamePlay(easy, 11), ElementsAre(Reward{0, 100}, Reward{1, 3}, item));
  EXPECT_THAT(ReturnRewardInGamePlay(easy, 10), ElementsAre(Reward{0, 47}, item));
  EXPECT_THAT(ReturnRewardInGamePlay(hard, 1), ElementsAre(Reward{0, 75}, Reward{1, 3}, item));

  // The three calls above left the daily quest alone. Only the call with true as its third
  // argument counts as a win.
  EXPECT_EQ(Saved().DailyCount(DailyQuestId::passEasy), 0);
  ReturnRewardInGamePlay(easy, 11, true);
  EXPECT_EQ(Saved().DailyCount(DailyQuestId::passEasy), 1);
}

TEST_F(Rules, EndlessPaysFifteenKillsAWaveAndAnItemForEachWavePassed) {
  // Without kills there is no reward at all, whatever the wave. In wave 1 no wave has been passed
  // yet, so gold stands alone.
  EXPECT_THAT(ReturnReward_Endless(4, 0), testing::IsEmpty());
  EXPECT_THAT(ReturnReward_Endless(1, 20), ElementsAre(Reward{0, 750}));
  EXPECT_EQ(ReturnReward_Endless(3, 50).front(), (Reward{0, 6750}));

  // Reaching wave 41 means 40 waves passed, which bring 200 gems, 5 for each, and 40 items. How
  // the items split over the three kinds is not fixed, so only their sum is checked.
  const auto rewards = ReturnReward_Endless(41, 10);
  ASSERT_EQ(rewards.size(), 5u);
  EXPECT_EQ(rewards[1], (Reward{1, 200}));
  EXPECT_EQ(rewards[2].number + rewards[3].number + rewards[4].number, 40);
}

TEST_F(Rules, TowerRewardsStopGrowingAtTheTop) {
  for (const auto& [floor, gold, gems] :
       {std::array{1, 200, 1}, {3, 333, 1}, {7, 714, 2}, {44, 4402, 9}, {90, 4402, 9}}) {
    EXPECT_EQ(ReturnGoldReward_Tower(floor), gold);
    EXPECT_EQ(ReturnGemReward_Tower(floor), gems);
  }
}

TEST_F(Rules, AchievementTiersRiseWithEachClaim) {
  // Asked for with two claims already made, hence the third tier of each. Id 13 comes back with
  // nothing but its id filled in.
  const Struct_Data::AchievementInfo thirdTiers[] = {
      {0, 0, 15, 200, -1},
      {1, 0, 15, 600, 61},
      {2, 0, 15, 900, -1},
      {3, 1, 1, 2, -1, 15},
      {4, 1, 2, 3, -1, 15},
      {5, 1, 5, 5, -1, 15},
      {7, 0, 15, 3000, 61},
      {8, 0, 15, 4500, 61},
      {9, 0, 1, 5000, 1},
      {12, 0, 3, 500, -1},
      {13},
  };
  for (const auto& tier : thirdTiers) EXPECT_EQ(ReturnAchievementInfo(tier.id, 2), tier) << tier.id;

  std::vector<int> endlessGoals;
  // A goal may stay the same from one claim to the next, as the 3 does for three claims in a row,
  // but it does not fall.
  for (int claimed = 0; claimed <= 6; ++claimed) {
    endlessGoals.push_back(ReturnAchievementInfo(AchievementId::playEndless, claimed).numberNeed);
  }
  EXPECT_THAT(endlessGoals, ElementsAre(1, 3, 3, 3, 5, 5, 35));
}

}  // namespace
}  // namespace astrion

/*
 * Plays whole simulated fights through Trial and holds the results to broad bounds, so that a
 * change to the balance shows up as a failed test. AtPar gives a hero that suits the level, while
 * a Trial built by hand sets only the fields that matter to the case. Run takes the number of
 * fights and sums up their wins, health and length.
 */
#include <gtest/gtest.h>

#include "playtest/Trial.h"

// A few cheap rows of the tables in docs/balance.md.
namespace astrion {
namespace {

using enum Trial::Mode;

TEST(CampaignCurve, HeroesWhoKeepUpWithTheStoryWinMostOfEachStretch) {
  // Each level is fought once, so a stretch of ten can bring ten wins at most; 31 to 50 has twenty
  // levels and needs ten.
  const struct {
    int first, last, leastWins;
  } stretches[] = {{1, 10, 9}, {11, 20, 5}, {21, 30, 5}, {31, 50, 10}, {51, 60, 5}};
  for (const auto& [first, last, leastWins] : stretches) {
    int wins = 0;
    for (int level = first; level <= last; ++level) wins += Trial::AtPar(level).Run(1).wins;
    EXPECT_GE(wins, leastWins) << "levels " << first << " to " << last;
  }
}

TEST(CampaignCurve, TheHardestLevelsCanBeWonButAreNoWalkovers) {
  for (const int level : {20, 30, 60}) {
    const TrialResult result = Trial::AtPar(level).Run(12);
    EXPECT_GE(result.wins, 6) << level;
    EXPECT_LT(result.health, 0.55) << level;
  }
}

TEST(CampaignCurve, TheFirstLevelIsWonByFightingAndLostByWaiting) {
  EXPECT_EQ(Trial{}.Run(5).wins, 5);
  EXPECT_EQ(Trial{.isIdle = true}.Run(2).wins, 0);
}

TEST(CampaignCurve, AHeroWhoWasNeverUpgradedDoesNotGetThrough) {
  EXPECT_EQ(Trial{.level = 30}.Run(3).wins, 0);
}

// A few frames more on each swing are enough to make a hero a bad buy.
TEST(CampaignCurve, NoMoveSetDecidesAFightByItself) {
  Trial trial{.level = 8, .enemies = {4, 3, 5}, .heroLevel = 8, .hasEvenStats = true};
  for (const int hero : {0, 1, 2, 3, 5}) {
    trial.party = {hero};
    // Health between 0.51 and 0.85 passes. Only the party changes from one hero to the next.
    EXPECT_NEAR(trial.Run(10).health, 0.68, 0.17) << hero;
  }
}

TEST(CampaignCurve, TheTutorialFightIsShortAndAnEndlessRunIsNot) {
  const TrialResult lesson = Trial{.mode = tutorial}.Run(3);
  EXPECT_EQ(lesson.wins, 3);
  EXPECT_LT(lesson.seconds, 60);
  EXPECT_GT(Trial{.mode = endless}.Run(3).seconds, 120);
}

}  // namespace
}  // namespace astrion

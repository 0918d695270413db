#include "support/BattleTest.h"

namespace astrion {
namespace {

class CampaignCurve : public BattleTest {
 protected:
  // With the first heroes of the roster, and neither items nor a revival.
  bool BotWins(int level, int partySize, int heroLevel) {
    settings.seed = level;
    Save save = partySize == 1 ? Veteran().Party(0) : Veteran().Party(0, 1, 2);
    for (int hero = 0; hero < partySize; ++hero) save.Hero(hero, heroLevel);
    StartFight(save, level);
    driver->SetBot(true);
    WaitUntil([] { return Match().isGameOver || Match().gameState == StoryModeState::delayRevival; }, 400);
    return Match().gameState == StoryModeState::delayWin;
  }
};

TEST_F(CampaignCurve, HeroesWhoKeepUpWithTheStoryWinMostOfEachStretch) {
  const struct {
    int first, last, partySize, leastWins;
  } stretches[] = {{1, 10, 1, 9}, {11, 20, 1, 5}, {21, 30, 1, 5}, {31, 50, 3, 10}, {51, 60, 3, 5}};
  for (const auto& [first, last, partySize, leastWins] : stretches) {
    int wins = 0;
    for (int level = first; level <= last; ++level) wins += BotWins(level, partySize, level);
    EXPECT_GE(wins, leastWins) << "levels " << first << " to " << last;
  }
}

TEST_F(CampaignCurve, AHeroWhoWasNeverUpgradedDoesNotGetThrough) { EXPECT_FALSE(BotWins(30, 1, 1)); }

}  // namespace
}  // namespace astrion

/*
 * Checks the reward for time played, which pays 120 gold and 3 gems an hour up to a full day.
 * OpenAt sets the live clock to a chosen second before the popup opens; the tests then claim and
 * read the save.
 */
#include "support/MetaTest.h"

namespace astrion {
namespace {

class OnlineReward : public MetaTest {
 protected:
  static constexpr char kClaim[] = "PopupRewardOnline.BtnClaimClick";

  void OpenAt(int seconds) {
    Start(Settled());
    // Replaced after the start, so that time counted while starting does not shift the chosen
    // second.
    DataManager::instance->timeReward = {};
    DataManager::instance->timeReward.Skip(seconds);
    Tap("UIMainMenu.BtnOnlineRewardClick");
  }
};

TEST_F(OnlineReward, CountsDownToTheHourAndThenPays) {
  OpenAt(3597);
  WaitUntil([] { return Shows("00:00:01\n Remaining"); });
  EXPECT_FALSE(HasControl(kClaim));
  Step(1.1);
  Tap(kClaim);
  EXPECT_EQ(Saved().gold, 120);
  EXPECT_EQ(Saved().gem, 3);
  EXPECT_FALSE(HasControl(kClaim));
  Step(0.1);
  EXPECT_TRUE(Shows("01:00:00\n Remaining") || Shows("00:59:59\n Remaining"));
}

TEST_F(OnlineReward, AnHourOnTheMenuIsAnHourOnTheClock) {
  Start(Settled());
  DataManager::instance->timeReward = {};
  Step(3600);
  EXPECT_NEAR(DataManager::instance->timeReward.time(), 3600, 1);
  Tap("UIMainMenu.BtnOnlineRewardClick");
  Tap(kClaim);
  EXPECT_EQ(Saved().gold, 120);
}

TEST_F(OnlineReward, TheVideoComesFirstAndMultipliesAFullClock) {
  OpenAt(Data::fullTime - 1);
  // One second short plus two would pass the full day, but the clock stops there: 24 hours at 120
  // gold make the 2880 that the video multiplies by five.
  Step(2);
  EXPECT_TRUE(Shows("Total Playing: <color=aqua>24:00:00</color>"));
  EXPECT_FALSE(HasControl(kClaim));
  Tap("PopupRewardOnline.RewardX2Click");
  Step(0.5);
  EXPECT_EQ(Saved().gold, 2880 * 5);
  EXPECT_EQ(Saved().gem, 72 * 5);
  EXPECT_EQ(Saved().DailyCount(DailyQuestId::watchVideo), 0);
}

TEST_F(OnlineReward, TimeAwayCountsAndIsNotPaidAgainAfterACrash) {
  OpenAt(0);
  driver->SetFocus(false);
  Step(0.1);
  driver->MoveClock(7200);
  driver->SetFocus(true);
  Tap(kClaim);
  EXPECT_EQ(Saved().gold, 240);

  CrashAndRestart();
  // A claim that had not been stored at once would be payable again here.
  EXPECT_EQ(DataManager::instance->timeReward.gold, 0);
}

}  // namespace
}  // namespace astrion

/*
 * Claims gifts on chosen days and checks the amounts, the locking of other days, the hero days and
 * the tutorial step. OnDay builds a save that has the wanted day waiting, and its gift popup is
 * already open when the game starts.
 */
#include "support/MetaTest.h"

namespace astrion {
namespace {

class DailyGifts : public MetaTest {
 protected:
  // Days count from 1 here but from 0 in the save and in the button numbers, so day 2 is stored as
  // 1 and claimed with #1. The ladder multiplies the amounts.
  static Save OnDay(int day, int ladder = 1) {
    return Settled()
        .With(Struct_Json::DailyGift_Json{.day = day - 1})
        .Set(KeyDatas::key_reset_dailyreward, ladder);
  }
};

TEST_F(DailyGifts, OnlyTodaysCanBeClaimedAndOnlyOnce) {
  Start(OnDay(2, 2));
  Tap("PopupDailyGift.ButtonClose");
  Tap("UIMainMenu.ButtonDailyGift");
  Step(0.5);
  // Twice the amounts of the first ladder, so the 500 of day one shows as x1000.
  for (const char* amount : {"x1000", "x4000", "x10000", "x20000"}) EXPECT_TRUE(Shows(amount)) << amount;
  for (const char* other : {"#0", "#2"})
    EXPECT_FALSE(HasControl(std::string("ItemDailyGift.ButtonClaim") + other));

  Tap("ItemDailyGift.ButtonClaim#1");
  TakeReward();
  EXPECT_EQ(Saved().gold, 4000);
  EXPECT_TRUE(Saved().dailyGift.isReceived);
  EXPECT_EQ(TakeLogged("gold_in_daily"), std::vector{4000});
  EXPECT_FALSE(HasControl("ItemDailyGift.ButtonClaim#1"));
}

TEST_F(DailyGifts, AHeroDayBringsTheFirstHeroStillLockedAndAsksForARating) {
  // With heroes 1 and 2 already owned the gift moves on to hero 4. The rating key is cleared
  // because a player who has rated would not be asked.
  Start(OnDay(3).Hero(1).Hero(2).Set(KeyDatas::KEY_IS_RATING, 0));
  Tap("ItemDailyGift.ButtonClaim#2");
  Step(0.5);
  EXPECT_FALSE(HasControl("PopupReward.ButtonVideoX2Reward"));
  TakeReward();
  EXPECT_TRUE(Saved().lstHero[4].unlocked);
  EXPECT_TRUE(Look().HasPopup("PopupRating"));
}

TEST_F(DailyGifts, OneThatHasOutgrownASingleGrantIsPaidInFull) {
  Start(OnDay(6, 3).Hero(3).Hero(7).Hero(11));
  Tap("ItemDailyGift.ButtonClaim#5");
  MultiplyReward();
  // 200 gems, times 3 for the ladder, times 5 for the video, makes 3000.
  EXPECT_EQ(Saved().gem, 200 * 3 * 5);

  Start(OnDay(5, 31));
  Tap("ItemDailyGift.ButtonClaim#4");
  TakeReward();
  EXPECT_EQ(Saved().gold, 310000);
}

TEST_F(DailyGifts, TheLessonLeadsFromTheFirstDayToTheCloseButton) {
  Start(OnDay(1).Tutorial(TutState::tut_1_DailyGift, 1));
  Tap("ItemDailyGift.ButtonClaim#0");
  TakeReward();
  Tap("PopupDailyGift.ButtonClose");
  EXPECT_EQ(Saved().tutorial.curState, TutState::tut_2_Campain);
}

TEST_F(DailyGifts, ASaveThatHasLostItsTutorialStageIsNotShutInTheLesson) {
  // The stored tutorial has no curState, and the game must treat that as a finished tutorial.
  Start(OnDay(4).Set(KeyDatas::key_TutData, R"({"saveState":9})"));
  Tap("ItemDailyGift.ButtonClaim#3");
  TakeReward();
  EXPECT_EQ(Saved().tutorial.curState, TutState::outTut);
}

}  // namespace
}  // namespace astrion

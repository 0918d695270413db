/*
 * Tests the prize wheel at two levels: the disc alone, told which sector to stop on, and the whole
 * popup with its free, gem and video spins. SectorUnderPointer works out the result from where the
 * prizes are drawn, so what is seen is compared with what is paid. The later tests interrupt a
 * turn by closing the popup, by a second spin or by quitting, and check that each prize is paid
 * once.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "meta/rewards/ItemReward.h"
#include "meta/rewards/PopupReward.h"
#include "meta/wheel/PopupSpin.h"
#include "meta/wheel/SpinEngine.h"
#include "support/MetaTest.h"

namespace astrion {
namespace {

class Wheel : public MetaTest {
 protected:
  static constexpr char kFree[] = "PopupSpin.ButtonFreeSpin", kForGems[] = "PopupSpin.ButtonGemSpin",
                        kForVideo[] = "PopupSpin.ButtonVideoSpin";

  void Open(const Save& save) {
    Start(save);
    Tap("UIMainMenu.ButtonSpin");
    Step(0.5);
  }

  static Save FreeSpinUsed() { return Settled().With(Struct_Json::SpinData{false}); }
  static SpinEngine& Disc() { return *PopupSpin::instance->node.GetInChildren<SpinEngine>(); }

  // Found from where the prizes are drawn: the pointer hangs straight above the hub.
  static int SectorUnderPointer() {
    for (int sector = 0; sector < std::ssize(Data::spinDatas); ++sector) {
      const Vec2 out =
          PopupSpin::instance->itemSpins[sector]->imgIcon->node.WorldPosition() - Disc().node.WorldPosition();
      // With x before y, atan2 gives the angle from straight up. A prize must lie within 9.1
      // degrees of it, well inside the 22.5 on either side of a 45 degree sector.
      if (std::abs(std::atan2(out.x, out.y)) <= 9.1f * kPi / 180) return sector;
    }
    // Nothing is close enough to the pointer. A caller that uses this as an index with at() gets
    // an exception instead of a wrong prize.
    return -1;
  }

  // Knows just these four products; at() throws for another, so a new kind of prize on the wheel
  // has to be added here.
  static int Holding(int idProduct) {
    const SavedGame saved = Saved();
    return std::map<int, int>{{ProductId::gold, saved.gold},
                              {ProductId::hpPotion, saved.hpItem},
                              {ProductId::manaPotion, saved.manaItem},
                              {ProductId::bean, saved.beanItem}}
        .at(idProduct);
  }
};

TEST_F(Wheel, RestsOnEverySectorFromAnyAngle) {
  Open(Settled());
  for (int sector = 0; sector < std::ssize(Data::spinDatas); ++sector) {
    for (const float start : {0.f, 22.5f, 100.f, 180.f, 271.f, 359.9f}) {
      Disc().node.rotation = start;
      const float duration = Disc().spinIndex(sector);
      // The second order is refused with a duration of 0 and must not change where the first one
      // ends.
      EXPECT_EQ(Disc().spinIndex(0), 0) << "a turning wheel takes no orders";
      Step(duration + 0.1);
      EXPECT_EQ(SectorUnderPointer(), sector) << "from " << start;
      EXPECT_TRUE(Disc().mark->IsActive());
      // The disc's angle is the mark's plus 45 degrees per sector, so sector 2 rests 90 degrees
      // beyond the mark. remainder folds away whole turns.
      EXPECT_NEAR(std::remainder(Disc().node.rotation - Disc().mark->rotation - 45.f * sector, 360.f), 0,
                  0.01);
    }
  }
}

TEST_F(Wheel, PaysWhatIsUnderThePointer) {
  constexpr int kSpins = 20;
  // Five gems a spin, so exactly enough for twenty.
  Open(FreeSpinUsed().Gems(5 * kSpins));
  for (int spin = 0; spin < kSpins; ++spin) {
    Tap(kForGems);
    WaitForPopup("PopupReward");
    const auto& prize = Data::spinDatas.at(SectorUnderPointer());
    // Read while the reward popup is still up, because the prize is added when it is taken.
    const int before = Holding(prize.idProduct);
    TakeReward();
    EXPECT_EQ(Holding(prize.idProduct), before + prize.number);
  }
  EXPECT_EQ(Saved().gem, 0);

  // With no gems left the wheel asks instead of turning, and the spin count below stays at twenty.
  Tap(kForGems);
  WaitForPopup("PopupQuestion");
  EXPECT_EQ(Saved().DailyCount(DailyQuestId::spin), kSpins);
}

TEST_F(Wheel, DrawsItsSectorsByTheirChances) {
  Boot();
  constexpr int kDraws = 200000;
  constexpr double kPercent[] = {15, 30, 1, 30, 4, 10, 5, 5};
  std::array<int, 8> drawn{}, picked{};
  const std::array<float, 8> weights{15, 30, 1, 30, 4, 10, 5, 5};
  for (int draw = 0; draw < kDraws; ++draw) {
    ++drawn.at(PopupSpin::ReturnRewardIndex());
    ++picked.at(SpinEngine::getRandomIndex(weights));
  }
  for (int sector = 0; sector < 8; ++sector) {
    // At 200000 draws the standard error of a 30 percent sector is about 0.1 points, so 0.35
    // allows over three of them.
    EXPECT_NEAR(100.0 * drawn[sector] / kDraws, kPercent[sector], 0.35) << sector;
    EXPECT_NEAR(100.0 * picked[sector] / kDraws, kPercent[sector], 0.35) << sector;
  }
}

TEST_F(Wheel, TheFreeSpinGivesWayToGemsAndVideos) {
  Open(Settled());
  EXPECT_FALSE(HasControl(kForGems));
  Tap(kFree);
  Step(0.5);
  for (const char* button : {kFree, kForGems, kForVideo, "PopupSpin.ButtonClose"})
    EXPECT_FALSE(CanTap(button)) << button;
  TakeReward();
  EXPECT_FALSE(HasControl(kFree));
  EXPECT_TRUE(CanTap(kForGems));
  EXPECT_FALSE(Stored<Struct_Json::SpinData>().isFree);

  Tap(kForVideo);
  MultiplyReward();
  // One video bought the spin and the other multiplied its prize.
  EXPECT_EQ(Saved().DailyCount(DailyQuestId::watchVideo), 2);
  EXPECT_EQ(Saved().DailyCount(DailyQuestId::spin), 2);
  EXPECT_EQ(std::ranges::count(TakeLogged(), "behavior_win.spin=1"), 1);
}

TEST_F(Wheel, ClosedInMidTurnItStillPaysOnceAndTurnsAgain) {
  Open(FreeSpinUsed().Gems(10));
  Tap(kForGems);
  Step(1);
  PopupSpin::Dissmiss();
  const Reward prize = PopupReward::instance->itemRewards[0]->reward;
  TakeReward();
  // Outlasts the rest of the turn, whose end must not bring a second reward.
  Step(6);
  EXPECT_TRUE(Look().popups.empty());
  EXPECT_EQ(Holding(prize.idProduct), prize.number);

  Tap("UIMainMenu.ButtonSpin");
  Tap(kForGems);
  TakeReward();
  EXPECT_EQ(Saved().gem, 0);
}

TEST_F(Wheel, AVideoThatEndsWhileItTurnsGetsTheNextTurn) {
  Open(Settled());
  Tap(kFree);
  // Called directly, since the button cannot be tapped while the wheel turns.
  PopupSpin::instance->ButtonVideoSpin();
  TakeReward();
  EXPECT_EQ(Saved().DailyCount(DailyQuestId::spin), 2);
  TakeReward();
  Step(6);
  EXPECT_THAT(Look().popups, testing::ElementsAre("PopupSpin"));
}

TEST_F(Wheel, TheLessonSurvivesQuittingWhileItTurns) {
  Open(Settled().Tutorial(TutState::tut_5_TutSpin));
  Tap(kFree);
  Step(1);
  Restart();
  Tap("UIMainMenu.ButtonSpin");
  Step(1);
  // The free spin must still be on offer after quitting, or the lesson could not be finished.
  Tap(kFree);
  TakeReward();
  Tap("PopupSpin.ButtonClose");
  EXPECT_EQ(Saved().tutorial.curState, TutState::outTut);
}

}  // namespace
}  // namespace astrion

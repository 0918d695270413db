/*
 * Offers rewards through ClaimOrMultiply and checks what the claim button and the video button
 * pay. Offer hands over a callback that notes the multiple of each payment in paid, while the
 * balances are read from the save. The tests cover the pause before the claim button, the
 * shrinking video bonus, skipped and late videos, and large sums.
 */
#include "core/progress/DataManager.h"
#include "meta/rewards/Claim.h"
#include "meta/rewards/PopupReward.h"
#include "support/MetaTest.h"

namespace astrion {
namespace {

constexpr char kClaim[] = "PopupReward.ButtonClaim";
constexpr char kVideo[] = "PopupReward.ButtonVideoX2Reward";

class Claiming : public MetaTest {
 protected:
  void Offer(std::vector<Reward> rewards, VideoBonus bonus) {
    ClaimOrMultiply({.rewards = std::move(rewards),
                     .bonus = bonus,
                     .videoUse = "x2_test",
                     .source = "test",
                     .claimed = {DataManager::instance, [this](int multiple) { paid.push_back(multiple); }}});
  }

  // The multiples in the order they were paid, 1 standing for a plain claim.
  std::vector<int> paid;
};

TEST_F(Claiming, TheClaimButtonComesAfterAPauseAndPaysEveryRewardShownOrNot) {
  Start(Settled());
  Offer({{ProductId::gold, 500}, {ProductId::bean, 2}, {ProductId::hpPotion, 3}, {ProductId::gem, 4}},
        VideoBonus::tapering);
  // The checks at 2.4 and 2.6 seconds enclose the moment when the claim button appears. The video
  // button is there from the earlier one.
  Step(2.4);
  EXPECT_TRUE(Shows("x500"));
  EXPECT_TRUE(CanTap(kVideo));
  EXPECT_FALSE(HasControl(kClaim));
  Step(0.2);
  ExpectSoundLayout();

  Tap(kClaim);
  EXPECT_EQ(Saved().gold, 500);
  EXPECT_EQ(Saved().gem, 4);
  EXPECT_EQ(TakeLogged("gold_in_test"), std::vector{500});
  EXPECT_EQ(Saved().DailyCount(DailyQuestId::watchVideo), 0);
  EXPECT_TRUE(Look().popups.empty());
}

// The doubled offer comes first to show that it does not use up a step of the tapering row, which
// still begins at 5 and goes on to 3 and 2.
TEST_F(Claiming, AVideoPaysWhatItsLabelSaysAndOnlyTheTaperingKindTapers) {
  Start(Settled());
  const std::pair<VideoBonus, int> videos[] = {{VideoBonus::doubled, 2},
                                               {VideoBonus::tapering, 5},
                                               {VideoBonus::tapering, 3},
                                               {VideoBonus::tapering, 2}};
  for (const auto& [bonus, multiple] : videos) {
    const int before = Saved().gold;
    Offer({{ProductId::gold, 100}}, bonus);
    Step(0.5);
    EXPECT_TRUE(Shows("Receive " + std::to_string(multiple) + "00% reward bonus"));
    Tap(kVideo);
    Step(0.5);
    // Compares the gain with the label, so 500% on 100 gold must add exactly 500.
    EXPECT_EQ(Saved().gold - before, 100 * multiple);
  }
  EXPECT_EQ(paid, (std::vector{2, 5, 3, 2}));
  EXPECT_EQ(TakeLogged("x2_test").size(), 4u);
  EXPECT_EQ(Saved().DailyCount(DailyQuestId::watchVideo), 4);
}

TEST_F(Claiming, ASkippedVideoLeavesTheRewardWaiting) {
  Start(Settled());
  driver->SetAds(LocalAds::Behaviour::skip);
  Offer({{ProductId::gold, 100}}, VideoBonus::tapering);
  Tap(kVideo);
  Step(1);
  // Nothing is paid for the skipped video, and the plain claim must still work afterwards.
  EXPECT_EQ(Saved().gold, 0);
  Tap(kClaim);
  EXPECT_EQ(Saved().gold, 100);
}

TEST_F(Claiming, ASecondTapOrALateVideoGetsNothingEvenFromTheNextShowing) {
  Start(Settled());
  Offer({{ProductId::gold, 100}}, VideoBonus::tapering);
  Step(2);
  PopupReward& popup = *PopupReward::instance;
  // Calls the handlers directly, so no frame passes between them: the claims arrive while the
  // video is still pending, and the second claim finds the first already made.
  popup.ButtonVideoX2Reward();
  popup.ButtonClaim();
  popup.ButtonClaim();
  Offer({{ProductId::gold, 7}}, VideoBonus::tapering);
  // Four seconds after the first offer but two after the second. A pause left running from the
  // first would have brought the claim button out by now.
  Step(2);

  EXPECT_EQ(Saved().gold, 100);
  EXPECT_EQ(paid, std::vector{1});
  EXPECT_TRUE(CanTap(kVideo));
  EXPECT_FALSE(HasControl(kClaim)) << "the first showing's pause cut the second's short";
}

TEST_F(Claiming, ARewardBeyondTheLimitOfOneGrantIsPaidInFull) {
  Start(Settled());
  Offer({{ProductId::gem, 1000}, {ProductId::gold, 70000}}, VideoBonus::tapering);
  Tap(kVideo);
  Step(0.5);
  // Five times 1000 gems, and below it five times 70000 gold.
  EXPECT_EQ(Saved().gem, 5000);
  EXPECT_EQ(Saved().gold, 350000);
}

}  // namespace
}  // namespace astrion

/*
 * Checks what the main menu shows and opens by itself: the pass, the daily gift, the online
 * reward, interstitials, locked slots and the video offer. Most tests move the clock, with Step
 * during play or with Restart between runs, and then look at which popups are open.
 */
#include "support/MetaTest.h"

namespace astrion {
namespace {

class MainMenu : public MetaTest {
 protected:
  void BuyPass() {
    Tap("UIMainMenu.ButtonAstrionPass");
    Tap("PopupAstrionPass.ButtonBuy");
  }

  // The label that reads like a clock.
  static std::string Countdown() {
    // Finds the label by its two colons, as in 00:09:59, and gives an empty text when no label has
    // them.
    const auto labels = Look().labels;
    const auto clock =
        std::ranges::find_if(labels, [](auto& label) { return std::ranges::count(label.text, ':') == 2; });
    return clock == labels.end() ? "" : clock->text;
  }
};

// Buying pays 5000 gold and 50 gems, and a later day pays 1000 gold and 20 gems.
TEST_F(MainMenu, ThePassPaysAtOnceAndThenBeforeEachDaysGiftUntilItRunsOut) {
  Start(Settled());
  BuyPass();
  EXPECT_EQ(Saved().gold, 5000);
  // A minute later it is still the day of purchase, so nothing is due.
  Restart(60);
  EXPECT_TRUE(Look().popups.empty());

  Restart(kDay);
  EXPECT_EQ(Look().popups, Names{"PopupReward"});
  Tap("PopupReward.ButtonClaim");
  EXPECT_EQ(Look().popups, Names{"PopupDailyGift"});
  EXPECT_EQ(Saved().gem, 50 + 20);

  // The 28 days away are paid as a single day, here times five for the video. That brings the gold
  // to 11000 and the gems to 170.
  Restart(28 * kDay);
  Tap("PopupReward.ButtonVideoX2Reward");
  WaitForPopup("PopupDailyGift");
  EXPECT_EQ(Saved().gold, 5000 + 1000 + 5 * 1000);
  EXPECT_EQ(Saved().gem, 50 + 20 + 5 * 20);

  // Thirty days after the purchase the pass has run out, and just the gift opens.
  Restart(kDay);
  EXPECT_EQ(Look().popups, Names{"PopupDailyGift"});
}

TEST_F(MainMenu, ARunningPassCountsDownToMidnightAndClosesThere) {
  settings.clock = DateTime::Of(2026, 3, 10, 23, 59, 0);
  Start(Settled());
  BuyPass();
  Step(1);
  const DateTime now = DateTime::Now();
  // The seconds left until midnight, measured now because starting and buying have used some of
  // the last minute. At 23:59:10 this gives 10.
  const int wait = kDay - static_cast<int>(now.SecondsSince(now.Date()));
  Tap("UIMainMenu.ButtonAstrionPass");
  EXPECT_TRUE(Shows("29"));

  // Stops three and a half seconds before midnight, where the countdown may read 4 or 3 depending
  // on how it rounds.
  Step(wait - 3.5);
  EXPECT_EQ(Look().popups, Names{"PopupAstrionPassActive"});
  EXPECT_TRUE(Shows("00:00:04") || Shows("00:00:03"));
  // Ends a second and a half past midnight.
  Step(5);
  EXPECT_TRUE(Look().popups.empty());
}

TEST_F(MainMenu, AnUnclaimedGiftOpensByItselfOnceARunButNotInTheTutorial) {
  Start(Save().PastTutorial());
  EXPECT_EQ(Look().popups, Names{"PopupDailyGift"});
  Tap("PopupDailyGift.ButtonClose");
  // Leaving the main menu and returning must not open the gift again; a restart must.
  Tap("UIMainMenu.ButtonHero");
  Tap("UIHero.ButtonBack");
  Step(2);
  EXPECT_TRUE(Look().popups.empty());
  Restart();
  EXPECT_EQ(Look().popups, Names{"PopupDailyGift"});

  Start(Save().Tutorial(TutState::tut_4_UpgradeHero));
  Step(3);
  EXPECT_TRUE(Look().popups.empty());
  EXPECT_TRUE(CanTap("UIMainMenu.ButtonHero"));
  EXPECT_FALSE(CanTap("UIMainMenu.ButtonCampain"));
}

TEST_F(MainMenu, TheOnlineRewardCountsDownItsFirstHour) {
  Start(Settled().OnlineSeconds(3000));
  // 600 of the 3600 seconds are left, less those spent starting, so the minutes already read 09.
  EXPECT_TRUE(Countdown().starts_with("00:09:")) << Countdown();
  Step(120);
  EXPECT_TRUE(Countdown().starts_with("00:07:")) << Countdown();
  Step(600);
  EXPECT_EQ(Countdown(), "") << "the hour is up";
  Start(Settled().OnlineSeconds(kDay));
  EXPECT_EQ(Countdown(), "");
}

TEST_F(MainMenu, TheThirdAndFifthLookAtTheQuestsBringAnInterstitialUntilAdsAreRemoved) {
  Start(Settled().EasyLevel(20));
  std::vector<int> interrupted;
  for (int click = 1; click <= 7; ++click) {
    // Ads go before the sixth look, so the seventh shows that the interstitials have stopped.
    if (click == 6) Tap("UIMainMenu.BtnRemoveAdsClick");
    Step(40);
    // Drops earlier ad events, so that the ones counted below belong to this look.
    TakeEvents("ad");
    Tap("UIMainMenu.ButtonQuest");
    Tap("PopupQuest.ButtonClose");
    if (std::ranges::count(TakeEvents("ad"), "interstitial")) interrupted.push_back(click);
  }
  EXPECT_EQ(interrupted, (std::vector{3, 5}));
  Restart();
  EXPECT_FALSE(HasControl("UIMainMenu.BtnRemoveAdsClick"));
}

TEST_F(MainMenu, EitherSlotCanBeBoughtFromItsPedestal) {
  // Enough for one slot at 100 gems but not for two. Slot 2 is bought first to show that slot 1
  // need not be open, and the 50 left lead to the question.
  Start(Settled().Gems(150));
  Tap("AnimHeroInSlot_Main.ButtonUnlockSlot#2");
  Tap("PopupBuy.ButtonYes");
  EXPECT_EQ(Saved().lstHerosSelected, (std::array{0, kLockedSlot, kEmptySlot}));
  EXPECT_TRUE(HasControl("AnimHeroInSlot_Main.ButtonSelectHero#2"));

  Tap("AnimHeroInSlot_Main.ButtonUnlockSlot#1");
  Tap("PopupBuy.ButtonYes");
  EXPECT_EQ(Look().popups, Names{"PopupQuestion"});
  EXPECT_EQ(Saved().gem, 50);
}

TEST_F(MainMenu, TheFreeVideoMakesUpWhatThePartyLacksForAnUpgrade) {
  constexpr char kOffer[] = "GoldVideo.BtnRewardVideo";
  Start(Settled());
  EXPECT_FALSE(HasControl(kOffer));

  // Without gold the video must make up the gold. With plenty of gold it must make up the gems
  // instead. The upgrade going through proves that the amount was enough.
  for (const auto& [gold, upgrade] : {std::pair{0, "Gold"}, std::pair{9'999'999, "Gem"}}) {
    SCOPED_TRACE(upgrade);
    Start(Settled().Hero(0, 100).Gold(gold));
    TapAndSettle(kOffer);
    TapThrough({"UIMainMenu.ButtonHero", std::string("UIHero.ButtonUpgrade_") + upgrade});
    EXPECT_EQ(Saved().lstHero[0].level, 101);
  }
}

}  // namespace
}  // namespace astrion

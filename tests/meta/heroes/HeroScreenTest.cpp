/*
 * Exercises the hero screen: buying heroes with gold, gems, money or videos, upgrading them, and
 * filling the party's three slots. Open starts a save, enters from the main menu and discards the
 * events logged so far; Pick then selects a hero by id, and the tests tap whichever buttons that
 * hero offers. Results are read from the labels, the logged events and the save, in some cases
 * after a simulated crash to show that they were stored at once. Two tests repeat their steps in
 * each window size.
 */
#include <fmt/format.h>

#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "core/rules/Calculator.h"
#include "core/tables/Strings.h"
#include "core/ui/ScreenManager.h"
#include "meta/heroes/HeroSpotlight.h"
#include "meta/heroes/ItemHero.h"
#include "meta/heroes/UIHero.h"
#include "support/MetaTest.h"

namespace astrion {
namespace {

using Party = std::array<int, 3>;

class HeroScreen : public MetaTest {
 protected:
  void Open(const Save& save) {
    Start(save);
    Tap("UIMainMenu.ButtonHero");
    Step(1);
    // Clears what was logged on the way in, so that TakeLogged returns only what the test itself
    // causes.
    driver->TakeEvents();
  }

  void Pick(int idHero) { Tap(fmt::format("ItemHero.ButtonClick#{}", idHero)); }
  // Looks up the current screen afresh on each call, so it must be used only while the hero screen
  // is the one showing.
  static UIHero& Screen() { return *ScreenManager::instance->CurrentScreen->Get<UIHero>(); }
};

TEST_F(HeroScreen, EachKindOfPurchaseOffersItsOwnButtonsAndPrices) {
  const struct {
    int hero;
    Names buttons, prices;
  } kCases[] = {
      {1, {"Gold", "Video"}, {"3000", "0/3"}},
      {3, {"Gem", "Video"}, {"80", "0/5"}},
      {8, {"Gem", "Usd"}, {"320", "Free"}},
      {5, {"Usd"}, {"Free"}},
      {12, {"Gem"}, {"450"}},
      {17, {"Gold", "Usd"}, {"35000", "Free"}},
      {6, {"Gold", "Gem"}, {"14000", "140"}},
  };
  // The save has no money, yet the buttons can be tapped: what is offered depends on the hero, not
  // on the balance.
  Open(Settled());
  for (const auto& [hero, buttons, prices] : kCases) {
    SCOPED_TRACE(hero);
    Pick(hero);
    Names offered;
    // The names in kCases follow this same order, because the lists are compared element by
    // element.
    for (const std::string way : {"Gold", "Gem", "Usd", "Video"}) {
      if (CanTap("UIHero.ButtonBuy_" + way)) offered.push_back(way);
    }
    EXPECT_EQ(offered, buttons);
    for (const std::string& price : prices) EXPECT_TRUE(Shows(price)) << price;
    EXPECT_FALSE(CanTap("UIHero.ButtonSelect") || CanTap("UIHero.ButtonUpgrade_Gold"));
  }
}

TEST_F(HeroScreen, AHeroWhoComesInAPackMeanwhileIsNoLongerForSale) {
  Open(Settled().Gold(3000));
  Pick(1);
  // Goes to the shop with hero 1 still picked and buys pack 3, which unlocks all heroes. The
  // screen has to refresh on return without another pick, or the 3000 gold could be spent on a
  // hero already owned.
  for (const char* control : {"CoinManager.ButtonShop_Gold", "PopupShopIAP.ButtonPackShop",
                              "ItemIAP.ButtonBuy#3", "PopupShopIAP.ButtonClose"})
    Tap(control);
  Step(1);
  EXPECT_FALSE(CanTap("UIHero.ButtonBuy_Gold"));
  EXPECT_TRUE(CanTap("UIHero.ButtonSelect"));
}

TEST_F(HeroScreen, HeroesBoughtForGoldGemsAndMoneyAreKeptAndHeadTheList) {
  Open(Settled().Gold(3001).Gems(82));
  Pick(1);
  Tap("UIHero.ButtonBuy_Gold");
  Pick(3);
  Tap("UIHero.ButtonBuy_Gem");
  EXPECT_EQ(TakeLogged(),
            (Names{"gold_gem_in_out.gold_out_buy_hero=3000", "gold_gem_in_out.gem_out_buy_hero=80"}));
  // Paying with gold or gems does not mark the player as a buyer; only the purchase with money
  // further down does.
  EXPECT_EQ(Prefs::GetInt(KeyDatas::KEY_BUY_IAP), 0);
  Pick(5);
  Tap("UIHero.ButtonBuy_Usd");
  EXPECT_TRUE(CanTap("UIHero.ButtonSelect"));

  std::vector<int> order;
  for (const ItemHero* cell : Screen().node.GetAllInChildren<ItemHero>()) order.push_back(cell->id);
  order.resize(7);
  // The owned heroes 5, 3, 1 and 0 come first and those still for sale follow in the order of
  // their ids. Only the first seven cells are compared.
  EXPECT_EQ(order, (std::vector{5, 3, 1, 0, 2, 4, 6}));

  CrashAndRestart();
  for (const int hero : {1, 3, 5}) EXPECT_TRUE(Saved().lstHero[hero].unlocked) << hero;
  EXPECT_EQ(Saved().gold, 1);
  EXPECT_EQ(Saved().gem, 2);
  EXPECT_EQ(Prefs::GetInt(KeyDatas::KEY_BUY_IAP), 1);
}

TEST_F(HeroScreen, APurchaseTakesDownTheBannerThatCameAlongFromTheLobby) {
  StartOn(StrScreen::uiEndlessMode, Settled());
  TapAndSettle("UIEndlessMode.ButtonEdit");
  // Without a banner at this point the last check would pass for nothing, so the test stops here.
  ASSERT_TRUE(IsBannerUp());
  Pick(5);
  Tap("UIHero.ButtonBuy_Usd");
  EXPECT_FALSE(IsBannerUp());
}

TEST_F(HeroScreen, OnlyVideosWatchedOutCountTowardAHero) {
  const auto watch = [this](LocalAds::Behaviour outcome) {
    driver->SetAds(outcome);
    Tap("UIHero.ButtonBuy_Video");
    Step(2);
  };
  Open(Settled());
  Pick(1);
  watch(LocalAds::Behaviour::reward);
  watch(LocalAds::Behaviour::skip);
  watch(LocalAds::Behaviour::reward);
  // Three videos were started but the skipped one does not count, leaving one to go.
  EXPECT_TRUE(Shows("2/3"));
  EXPECT_FALSE(Saved().lstHero[1].unlocked);

  watch(LocalAds::Behaviour::reward);
  EXPECT_TRUE(Saved().lstHero[1].unlocked);
  EXPECT_TRUE(CanTap("UIHero.ButtonSelect"));
  // The skipped video is left out of the daily quest's count too.
  EXPECT_EQ(Saved().DailyCount(2), 3);
}

TEST_F(HeroScreen, AnUpgradeGivesTheGainItPromisedAndOnlyTheFirstAnswersForTheLastBattle) {
  Open(Settled().Gold(50).Gems(10));
  // Stands in for a battle just lost, which is what makes the first upgrade log behavior_lose.
  Controller::instance->stateGamePlay = STATE_GAMEPLAY::LOSE;
  // Worked out before the upgrade, since the hero's level changes with it.
  const int gain = Calculator::ReturnHeroStats_HP_BonusWhenLevelUp(0);
  EXPECT_TRUE(Shows(fmt::format("1500<color=yellow> +{}</color>", gain)));

  Tap("UIHero.ButtonUpgrade_Gold");
  EXPECT_EQ(TakeLogged(), (Names{"gold_gem_in_out.gold_out_upgrade=50", "behavior_lose.upgrade_hero=1"}));
  EXPECT_TRUE(Screen().txtHP->text.starts_with(std::to_string(1500 + gain)));
  EXPECT_GT(std::stoi(Screen().txtPriceUpgradeHero_Gold->text), 50);

  // Read from the label just before paying, because the price may change with each level.
  const int gems = std::stoi(Screen().txtPriceUpgradeHero_Gem->text);
  Tap("UIHero.ButtonUpgrade_Gem");
  // The lost battle has had its answer, so the second upgrade logs nothing but its gems.
  EXPECT_EQ(TakeLogged(), Names{fmt::format("gold_gem_in_out.gem_out_upgrade={}", gems)});
  EXPECT_EQ(Saved().lstHero[0].level, 3);
  EXPECT_EQ(Saved().gold, 0);
  EXPECT_EQ(Saved().gem, 10 - gems);

  // Leaves time for whatever the figure plays on an upgrade to end and for it to return to idling.
  Step(5);
  EXPECT_EQ(Screen().spotlight->figure->Playing()->name, "idle");
}

TEST_F(HeroScreen, RunningShortChangesNothingAndAsksAboutTheMissingCurrency) {
  const struct {
    int hero;
    const char *button, *question;
  } kCases[] = {{0, "UIHero.ButtonUpgrade_Gold", strContent::strGoToShopGold},
                {0, "UIHero.ButtonUpgrade_Gem", strContent::strGoToShopGem},
                {6, "UIHero.ButtonBuy_Gold", strContent::strGoToShopGold},
                {6, "UIHero.ButtonBuy_Gem", strContent::strGoToShopGem}};
  // One gold short of the first upgrade, which costs 50, and no gems at all.
  Open(Settled().Gold(49));
  for (const auto& [hero, button, question] : kCases) {
    Pick(hero);
    Tap(button);
    Step(0.5);
    EXPECT_TRUE(Shows(question)) << button;
    Tap("PopupQuestion.ButtonNo");
  }
  EXPECT_EQ(Saved().gold, 49);
  EXPECT_EQ(Saved().lstHero[0].level, 1);
  EXPECT_FALSE(Saved().lstHero[6].unlocked);
}

TEST_F(HeroScreen, TheSlotsOpenInOrderAndTakeThreeHeroes) {
  Open(Settled().Gems(250).Hero(1).Hero(2));
  Tap("ItemSlot.ButtonClick_NotUnlock#2");
  Step(0.5);
  EXPECT_TRUE(Shows("You must unlock slot P2"));
  // Slot 2 cannot be bought before slot 1: the tap brings a message and no offer.
  EXPECT_TRUE(Look().popups.empty());

  Tap("ItemSlot.ButtonClick_NotUnlock#1");
  Tap("PopupBuy.ButtonNo");
  EXPECT_EQ(Saved().gem, 250);

  for (const int slot : {1, 2}) {
    Tap(fmt::format("ItemSlot.ButtonClick_NotUnlock#{}", slot));
    Tap("PopupBuy.ButtonYes");
    // The button is dead straight after the purchase, so a quick second tap cannot pay twice.
    EXPECT_FALSE(CanTap("PopupBuy.ButtonYes"));
    // Hero ids 1 and 2 match the slot numbers. No slot is tapped first, so the slot just bought
    // must already be the one that takes the hero.
    Pick(slot);
    Tap("UIHero.ButtonSelect");
  }
  CrashAndRestart();
  EXPECT_EQ(Saved().lstHerosSelected, (Party{0, 1, 2}));
  // The two slots cost 200 gems together.
  EXPECT_EQ(Saved().gem, 50);
}

TEST_F(HeroScreen, TheLastHeroCannotLeaveTheParty) {
  // Two heroes given, so the third slot stays locked, as the expected party at the end shows.
  Open(Settled().Party(0, 3));
  Tap("UIHero.ButtonUnselect");
  Tap("ItemSlot.ButtonClick_Unlocked#1");
  Pick(3);
  Tap("UIHero.ButtonUnselect");
  Step(0.5);
  EXPECT_TRUE(Shows("Party must have 1 hero to play game"));
  // The first hero could leave because another remained; the second is refused and keeps its
  // place.
  EXPECT_EQ(Saved().lstHerosSelected, (Party{kEmptySlot, 3, kLockedSlot}));
}

TEST_F(HeroScreen, ItOpensOnTheSlotThatWasTappedWithItsHeroInView) {
  Save save = Settled().Party(36, 1, kEmptySlot);
  // Makes the list of owned heroes long, so that hero 1 need not be near its top when the screen
  // opens.
  for (int hero = 2; hero < 36; ++hero) save.Hero(hero);
  Start(save);
  Tap("AnimHeroInSlot_Main.ButtonCurHero#1");
  Step(1);
  EXPECT_TRUE(CanTap("UIHero.ButtonUnselect"));
  EXPECT_EQ(Screen().txtName->text, "Dasso");
  EXPECT_TRUE(Shows("Zuvan"));

  Tap("UIHero.ButtonBack");
  // The screen opens on the empty slot, and with no hero picked it is hero 0 that goes in.
  Tap("AnimHeroInSlot_Main.ButtonSelectHero#2");
  Tap("UIHero.ButtonSelect");
  EXPECT_EQ(Saved().lstHerosSelected, (Party{36, 1, 0}));
}

TEST_F(HeroScreen, AHeroThatCannotBeHadYetOffersNothing) {
  Open(Settled());
  // A gold price of -1 marks a hero as not obtainable yet. It is changed in the live data before
  // the pick, which shows the hero anew.
  DataManager::instance->heroData.lstHero[1].price_Gold = -1;
  Pick(1);
  EXPECT_TRUE(Shows("Coming soon"));
  EXPECT_FALSE(CanTap("UIHero.ButtonBuy_Gold") || CanTap("UIHero.ButtonUnselect"));
}

TEST_F(HeroScreen, TheTutorialPaysForTheFirstUpgradeAndLeadsBackOut) {
  for (const Vec2& size : kWindowSizes) {
    settings.size = size;
    // The first upgrade costs 50, more than the 30 gold here, yet it goes through and leaves zero,
    // so the lesson makes up the difference.
    Open(Save().GiftClaimedToday().Tutorial(TutState::tut_4_UpgradeHero).Gold(30));
    // The way back opens only after the upgrade, which keeps the player from leaving the lesson
    // halfway.
    EXPECT_FALSE(CanTap("UIHero.ButtonBack"));
    Tap("UIHero.ButtonUpgrade_Gold");
    Tap("UIHero.ButtonBack");
    EXPECT_EQ(Saved().lstHero[0].level, 2);
    EXPECT_EQ(Saved().gold, 0);
    EXPECT_EQ(Saved().tutorial.curState, TutState::tut_5_TutSpin);
  }
}

TEST_F(HeroScreen, EveryHeroFitsInEveryWindow) {
  Save veteran = Settled().Gold(9999999).Gems(9999999).Party(9, 29, 36);
  for (int hero = 0; hero < 37; ++hero) veteran.Hero(hero, 100);
  for (const Vec2& size : kWindowSizes) {
    settings.size = size;
    // The two saves show each hero from both sides, owned at a high level and, apart from the
    // starting hero, still for sale. The order matters: the plain save comes last, and its locked
    // slot is the one tapped after the loop, which the veteran's full party does not have.
    for (const Save& save : {veteran, Settled()}) {
      Open(save);
      for (int hero = 0; hero < 37; ++hero) {
        Pick(hero);
        ExpectSoundLayout();
      }
    }
    Tap("ItemSlot.ButtonClick_NotUnlock#1");
    Step(0.5);
    ExpectSoundLayout();
  }
}

}  // namespace
}  // namespace astrion

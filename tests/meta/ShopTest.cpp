/*
 * Buys from each tab of the shop and checks balances, logged amounts and what is remembered after
 * a restart. OpenTab and Buy do the tapping, while SpendOrOfferShop is called directly to see how
 * a price that cannot be met leads to the right tab. Starting balances are set in the save, so the
 * expected sums can be worked out from the prices and prizes alone.
 */
#include "meta/shop/Spend.h"
#include "support/MetaTest.h"

namespace astrion {
namespace {

class Shop : public MetaTest {
 protected:
  void OpenTab(const std::string& tab) {
    // The menu's button is tapped only when the shop is not up yet, so a test can go from tab to
    // tab without closing it.
    if (!Look().HasPopup("PopupShopIAP")) Tap("UIMainMenu.ButtonShop_Gold");
    Tap("PopupShopIAP.Button" + tab + "Shop");
  }

  void Buy(int row) {
    Tap("ItemIAP.ButtonBuy#" + std::to_string(row));
    // Gives the reward popup time to come up; before that, the missing video button would prove
    // nothing.
    Step(0.3);
    EXPECT_FALSE(HasControl("PopupReward.ButtonVideoX2Reward"));
    Tap("PopupReward.ButtonClaim");
  }
};

TEST_F(Shop, EachRowIsDoubledTheFirstTimeOnlyAndRemembersIt) {
  const struct {
    const char* tab;
    int SavedGame::*balance;
    int amount;
    const char* parameter;
    std::vector<int> logged;
  } lastRows[] = {{"Gold", &SavedGame::gold, 150000, "gold_in_shop", {300000, 150000}},
                  {"Gem", &SavedGame::gem, 1200, "gem_in_shop", {2400, 1200}},
                  {"Item", &SavedGame::beanItem, 65, "gold_in_shop", {}}};
  Start(Settled().Items(0, 0, 0));
  for (const auto& row : lastRows) {
    SCOPED_TRACE(row.tab);
    OpenTab(row.tab);
    // The first purchase pays double and the second single, so gold goes from 0 to 300000 and then
    // to 450000, three times the amount.
    Buy(5);
    EXPECT_EQ(Saved().*row.balance, 2 * row.amount);
    Buy(5);
    EXPECT_EQ(Saved().*row.balance, 3 * row.amount);
    // Taking the events also clears them, so the next tab is compared with its own purchases only.
    EXPECT_EQ(TakeLogged(row.parameter), row.logged);
  }
  EXPECT_EQ(Prefs::GetInt("key_buy_iap"), 1);

  Restart();
  OpenTab("Gold");
  Buy(5);
  Buy(0);
  // Row 5 was doubled before the restart and now adds a single 150000, while row 0 is new and pays
  // 5000 twice: 610000 altogether.
  EXPECT_EQ(Saved().gold, 4 * 150000 + 2 * 5000);
}

TEST_F(Shop, EachCurrencyIsFreeOnceADayForAWholeVideo) {
  Start(Settled().Gold(10000).Gems(100));
  OpenTab("Gold");
  driver->SetAds(LocalAds::Behaviour::skip);
  Tap("ShopIAP_Golds.BtnRewardGold");
  Step(1);
  // A skipped video pays nothing and must not use up the day's offer, which the next tap still
  // gets.
  EXPECT_EQ(Saved().gold, 10000);

  driver->SetAds(LocalAds::Behaviour::reward);
  Tap("ShopIAP_Golds.BtnRewardGold");
  Step(1);
  EXPECT_EQ(Saved().gold, 10500);
  EXPECT_FALSE(CanTap("ShopIAP_Golds.BtnRewardGold"));
  OpenTab("Gem");
  Tap("ShopIAP_Gems.BtnRewardGem");
  Step(1);
  EXPECT_EQ(Saved().gem, 105);

  Restart();
  OpenTab("Gem");
  Step(0.5);
  EXPECT_FALSE(CanTap("ShopIAP_Gems.BtnRewardGem"));
  // Free currency does not mark the player as a buyer.
  EXPECT_EQ(Prefs::GetInt("key_buy_iap"), 0);
}

TEST_F(Shop, RunningShortAsksAndLeadsToTheMissingCurrency) {
  Start(Settled().Gold(99).Gems(4));
  EXPECT_FALSE(SpendOrOfferShop({ProductId::gold, 100}, TYPE_GO_TO_SHOP::BUY_HERO));
  Tap("PopupQuestion.ButtonNo");
  EXPECT_TRUE(Look().popups.empty());

  // Each price is one above the balance, 100 against 99 gold and 5 against 4 gems.
  const std::pair<Reward, const char*> shortfalls[] = {
      {{ProductId::gold, 100}, "ShopIAP_Golds.BtnRewardGold"},
      {{ProductId::gem, 5}, "ShopIAP_Gems.BtnRewardGem"}};
  for (const auto& [price, controlOnTab] : shortfalls) {
    EXPECT_FALSE(SpendOrOfferShop(price, TYPE_GO_TO_SHOP::PLAY_TOWER, "tower"));
    Step(0.5);
    ExpectSoundLayout();
    Tap("PopupQuestion.ButtonYes");
    Step(0.5);
    EXPECT_EQ(Look().popups, Names{"PopupShopIAP"});
    // The free offer is on one tab only, so being able to tap it shows that the shop opened on the
    // missing currency.
    EXPECT_TRUE(CanTap(controlOnTab));
    EXPECT_EQ(TakeLogged("player_tower"), std::vector{1});
    Tap("PopupShopIAP.ButtonClose");
  }

  // A price equal to the balance can be paid and leaves exactly zero.
  EXPECT_TRUE(SpendOrOfferShop({ProductId::gem, 4}, TYPE_GO_TO_SHOP::PLAY_TOWER, "tower"));
  EXPECT_EQ(TakeLogged("gem_out_tower"), std::vector{4});
  EXPECT_EQ(Saved().gem, 0);
  EXPECT_EQ(Saved().gold, 99);
}

TEST_F(Shop, EachButtonOfTheCurrencyBarOpensItsOwnTab) {
  Start(Settled());
  Tap("UIMainMenu.ButtonHero");
  for (const auto& [button, firstRow] :
       {std::pair{"Gold", "Shiny Gold"}, {"Gem", "Shiny Gem"}, {"Energy", "Potion"}}) {
    TapAndSettle(std::string("CoinManager.ButtonShop_") + button);
    EXPECT_TRUE(Shows(firstRow)) << button;
    Tap("PopupShopIAP.ButtonClose");
  }
}

TEST_F(Shop, APackIsSoldOnceWhetherHereOrOnTheMenu) {
  const struct {
    const char *offer, *buy;
    // The heroes unlocked once the pack is bought, with hero 0 owned from the start. An empty list
    // stands for all heroes.
    std::vector<int> heroes;
    int gold;
  } packs[] = {{"UIMainMenu.ButtonStarterPack", "PopupStarter.ButtonBuy", {0, 5}, 50000},
               {"UIMainMenu.BtnSuperAstrionPackClick", "PopupSuperAstrionPack.ButtonBuy", {0, 7, 8, 9}, 0},
               {"UIMainMenu.BtnPackGolemClick", "PopupGravikPack.BtnBuyClick", {0, 16, 17, 18}, 0},
               {"UIMainMenu.BtnUnlockFullHeroPack", "PopupUnlockFullHero.BtnBuyClick", {}, 0}};
  for (int row = 0; const auto& pack : packs) {
    const std::string cell = "ItemIAP.ButtonBuy#" + std::to_string(row++);
    for (const bool inShop : {true, false}) {
      SCOPED_TRACE(inShop ? cell : pack.offer);
      // Both ways of buying begin from a fresh save, as the first would otherwise have removed the
      // offer.
      Start(Settled());
      inShop ? OpenTab("Pack") : Tap(pack.offer);
      Tap(inShop ? cell : pack.buy);
      EXPECT_EQ(Look().popups, inShop ? Names{"PopupShopIAP"} : Names{});
      EXPECT_FALSE(HasControl(pack.offer) || HasControl(cell));

      // The offer has to stay gone in both places after a restart, which shows that the purchase
      // was saved.
      Restart();
      OpenTab("Pack");
      EXPECT_FALSE(HasControl(pack.offer) || HasControl(cell));
      EXPECT_EQ(Prefs::GetInt("key_buy_iap"), 1);
      EXPECT_EQ(Saved().gold, pack.gold);
      for (const auto& hero : Saved().lstHero)
        EXPECT_EQ(hero.unlocked, pack.heroes.empty() || std::ranges::count(pack.heroes, hero.id)) << hero.id;
    }
  }
}

}  // namespace
}  // namespace astrion

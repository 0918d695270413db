/*
 * Plays one long session from a won level through heroes, shop, slots and star rewards, then
 * restarts and compares the save with what was earned. The helpers are steps of a single path, so
 * each relies on the screen and the selection that the step before left behind. A last purchase
 * and a second win show that play goes on from the restored state.
 */
#include "support/MetaTest.h"

namespace astrion {
namespace {

// One sitting, by taps alone, through everything that leads to a battle.
class WholeRoad : public MetaTest {
 protected:
  static std::string Hero(int id) { return "ItemHero.ButtonClick#" + std::to_string(id); }

  // Starts on the main menu and ends on the level map. The bot is on just for the battle.
  void WinTheNextLevel() {
    driver->SetBot(true);
    TapThrough({"UIMainMenu.ButtonCampain", "UIMapLevel.BtnStartGame", "UISelectHero.BtnFightClick"});
    WaitForPopup("PopupWin", 200);
    driver->SetBot(false);
    Step(7);
    Tap("PopupWin.ButtonNext");
    WaitUntil([] { return Look().screen == StrScreen::UIMapLevel; });
    Settle();
  }

  // Taps something too dear, follows the question to the shop, and buys a row of the tab that opens twice.
  void TopUpFor(const std::string& tooDear, int SavedGame::*balance, int row, int amount) {
    const int before = Saved().*balance;
    TapThrough({tooDear, "PopupQuestion.ButtonYes"});
    // The factors are totals since the start: the first purchase pays double and the second pays
    // once. For 12000 gold the balance rises by 24000 and then stands 36000 above where it began.
    for (const int times : {2, 3}) {
      Tap("ItemIAP.ButtonBuy#" + std::to_string(row));
      TakeReward();
      EXPECT_EQ(Saved().*balance, before + times * amount);
    }
    // Taps the dear thing again, now that the balance covers it.
    TapThrough({"PopupShopIAP.ButtonClose", tooDear});
  }

  // One hero for each way of paying: gold, gems, three videos and money. Hero 5 comes last and so
  // is the one still chosen when this returns.
  void BuyFourHeroes() {
    Tap(Hero(6));
    TopUpFor("UIHero.ButtonBuy_Gold", &SavedGame::gold, 1, 12000);
    Tap(Hero(3));
    TopUpFor("UIHero.ButtonBuy_Gem", &SavedGame::gem, 2, 100);
    Tap(Hero(1));
    for (int video = 0; video < 3; ++video) TapAndSettle("UIHero.ButtonBuy_Video");
    TapThrough({Hero(5), "UIHero.ButtonBuy_Usd"});
  }
};

TEST_F(WholeRoad, AllThatWasWonAndBoughtIsThereAfterARestart) {
  Start(Settled().EasyLevel(30, 1).Hero(0, 100));
  WinTheNextLevel();
  EXPECT_TRUE(CanTap(Level(31)));

  TapThrough({"UIMapLevel.BtnBackClick", "UIMainMenu.ButtonHero"});
  BuyFourHeroes();
  // The upgrade goes to hero 5, still chosen from the purchases. It then takes slot 1, and hero 3
  // is picked for slot 2, which gives the party 0, 5, 3 checked below.
  TapThrough({"UIHero.ButtonUpgrade_Gold", "ItemSlot.ButtonClick_NotUnlock#1", "PopupBuy.ButtonYes",
              "UIHero.ButtonSelect", "ItemSlot.ButtonClick_NotUnlock#2", "PopupBuy.ButtonYes", Hero(3),
              "UIHero.ButtonSelect", "UIHero.ButtonBack"});

  TapThrough({"UIMainMenu.ButtonQuest", "ItemQuest.ButtonGo#0", "UISelectLevel.ButtonNormal"});
  EXPECT_EQ(Controller::instance->modeStateSelected, ModeState::normal);
  Tap("UISelectLevel.ButtonHard");
  EXPECT_EQ(Controller::instance->modeStateSelected, ModeState::hard);
  TapThrough({"UISelectLevel.ButtonEasy", "UISelectLevel.ButtonClaimStarReward", "PopupReward.ButtonClaim",
              "UISelectLevel.ButtonClaimStarReward", "PopupReward.ButtonVideoX2Reward"});
  // Read from memory before the restart, so that the comparison shows whether these balances
  // reached the save.
  const int gold = DataManager::instance->gameData.gold, gems = DataManager::instance->gameData.gem;

  Restart();
  const SavedGame saved = Saved();
  EXPECT_EQ(saved.easyLevel, 31);
  EXPECT_EQ(saved.gold, gold);
  EXPECT_EQ(saved.gem, gems);
  for (const int hero : {1, 3, 5, 6}) EXPECT_TRUE(saved.lstHero[hero].unlocked) << hero;
  EXPECT_EQ(saved.lstHero[5].level, 2);
  EXPECT_EQ(saved.lstHerosSelected, (std::array{0, 5, 3}));
  // Two star rewards were claimed above, one plainly and one with a video.
  EXPECT_EQ(saved.levelMode.curPosStarRewards[ModeState::easy], 2);

  TapThrough({"UIMainMenu.ButtonShop_Gold", "ItemIAP.ButtonBuy#1", "PopupReward.ButtonClaim",
              "PopupShopIAP.ButtonClose"});
  // The row bought earlier pays 12000 this time, so the used-up doubling was saved as well.
  EXPECT_EQ(Saved().gold, gold + 12000) << "no longer doubled";
  WinTheNextLevel();
  EXPECT_TRUE(CanTap(Level(32)));
}

}  // namespace
}  // namespace astrion

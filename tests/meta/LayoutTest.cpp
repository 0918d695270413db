/*
 * Walks through the menus in several window sizes and checks the layout after each tap, once
 * without the ad banner and once with it. A test is just a list of controls, and Tour replays it
 * for each size and player. Inspect does the checking and leaves the banner up until its next call
 * takes it down.
 */
#include "core/glue/AdsManager.h"
#include "support/MetaTest.h"

namespace astrion {
namespace {

// Tours of the menus in every window, by a newcomer and by a player whose every figure is long.
class Layout : public MetaTest {
 protected:
  // Balances of seven digits, long counts and heroes at level 100 stretch the labels, and the
  // heroes given include the three in the party.
  static Save Veteran() {
    auto quests = Struct_Json::Quest::New();
    for (auto& row : quests.achievements_Parent) row = {.countTimes = 300, .curNumber = 1200};
    Save save = Settled().With(quests).OnlineSeconds(86000).With(Struct_Json::SpinData{false});
    save.Gold(9'999'999).Gems(9'999'999).EasyLevel(60).TowerFloor(44).Party(36, 9, 18);
    for (const int hero : {1, 2, 4, 9, 18, 36}) save.Hero(hero, 100);
    return save.Set(KeyDatas::key_reset_dailyreward, 150);
  }

  // The controls form one path: a tap must lead to the screen that holds the next one, for both
  // default players alike. A list that fits just one kind of save needs its own players.
  void Tour(const Names& controls, const std::vector<Save>& players = {Settled(), Veteran()}) {
    for (const Vec2& size : kWindowSizes) {
      for (const Save& save : players) {
        // Set before Start, so that the game opens in this size.
        settings.size = size;
        Start(save);
        Inspect();
        for (const std::string& control : controls) {
          SCOPED_TRACE("after " + control);
          Tap(control);
          Inspect();
        }
      }
    }
  }

 private:
  void Inspect() {
    Step(5);  // the wheel takes the longest to come to rest
    // The banner from the previous call would otherwise still be up during the check without it.
    AdsManager::Instance->DestroyBanner();
    Step(0.1);
    ExpectSoundLayout();

    // A tour may buy something on its way. Clearing this mark and setting the flag below lets the
    // banner come back even then.
    Prefs::SetInt(KeyDatas::KEY_BUY_IAP, 0);
    AdsManager::Instance->isShowBanner = true;
    AdsManager::Instance->ReShowBanner();
    Step(0.1);
    SCOPED_TRACE("with the banner");
    // If no banner came up, the checks below would say nothing about one. A failure here leaves
    // Inspect, but the tour goes on.
    ASSERT_TRUE(IsBannerUp());
    ExpectSoundLayout();
    // The banner covers the bottom share of the window, and y grows downwards. With a share of
    // 0.1, a window 720 high would have its top at 648.
    const float bannerTop = settings.size.y * (1 - LocalAds::kBannerShare);
    for (const auto& control : Look().controls) {
      if (control.reachable) {
        // One unit of slack allows for rounding. Controls out of reach may lie under the banner.
        EXPECT_LE(control.rect.max.y, bannerTop + 1) << control.name;
      }
    }
  }
};

TEST_F(Layout, TheDailyPopupsFit) {
  Tour({"UIMainMenu.ButtonDailyGift", "PopupDailyGift.ButtonClose", "UIMainMenu.BtnOnlineRewardClick",
        "PopupRewardOnline.BtnCloseClick", "UIMainMenu.ButtonSpin", "PopupSpin.ButtonVideoSpin",
        "PopupReward.ButtonClaim", "PopupSpin.ButtonClose", "UIMainMenu.ButtonQuest",
        "PopupQuest.ButtonAchievement", "PopupQuest.ButtonClose"});
}

// The pass button is tapped twice: before the purchase it leads to the offer, and afterwards to
// the popup of the active pass.
TEST_F(Layout, TheMenuTheShopAndEveryOfferFit) {
  Tour({"UIMainMenu.ButtonShop_Gem",
        "PopupShopIAP.ButtonGoldShop",
        "ItemIAP.ButtonBuy#5",
        "PopupReward.ButtonClaim",
        "PopupShopIAP.ButtonItemShop",
        "PopupShopIAP.ButtonPackShop",
        "PopupShopIAP.ButtonClose",
        "UIMainMenu.ButtonStarterPack",
        "PopupStarter.ButtonClose",
        "UIMainMenu.BtnSuperAstrionPackClick",
        "PopupSuperAstrionPack.ButtonClose",
        "UIMainMenu.BtnPackGolemClick",
        "PopupGravikPack.BtnCloseClick",
        "UIMainMenu.BtnUnlockFullHeroPack",
        "PopupUnlockFullHero.BtnCloseClick",
        "UIMainMenu.ButtonAstrionPass",
        "PopupAstrionPass.ButtonBuy",
        "UIMainMenu.ButtonAstrionPass",
        "PopupAstrionPassActive.ButtonClose",
        "UIMainMenu.ButtonSetting",
        "PopupSetting.ButtonClose",
        "UIMainMenu.ButtonRating"});
}

// Goes up to the last screen before a battle and comes back, since starting a fight would leave
// the menus.
TEST_F(Layout, TheScreensOnTheWayToABattleFit) {
  Tour({"UIMainMenu.ButtonHero", "ItemHero.ButtonClick#6", "UIHero.ButtonBack", "UIMainMenu.ButtonCampain",
        "ItemChapter.BtnItemClick#3", "UIMapLevel.BtnStartGame", "UISelectHero.BtnBackClick",
        "UIMapLevel.BtnBackClick", "UIMainMenu.BtnChallengeClick", "UIChallenge.ButtonEndless",
        "UIEndlessMode.ButtonBack", "UIChallenge.ButtonTower", "UITowerMode.ButtonBack",
        "UIChallenge.BtnBackClick", "UIMainMenu.ButtonQuest", "ItemQuest.ButtonGo#0", Level(1)});
}

// With no gems, stamina or tickets, the taps lead to the question about the shop and the offer of
// stamina. A richer player would not see these, so the default players are replaced.
TEST_F(Layout, WhatOnlyAPlayerInWantSeesFits) {
  Tour({"AnimHeroInSlot_Main.ButtonUnlockSlot#1", "PopupBuy.ButtonYes", "PopupQuestion.ButtonNo",
        "UIMainMenu.BtnChallengeClick", "UIChallenge.ButtonTower", "UITowerMode.ButtonPlay",
        "PopupBuyStamina.ButtonNo", "UITowerMode.ButtonBack", "UIChallenge.ButtonEndless",
        "UIEndlessMode.ButtonBack", "UIChallenge.BtnBackClick", "UIMainMenu.ButtonQuest",
        "ItemQuest.ButtonGo#0", "UISelectLevel.ButtonShowPopupStarReward"},
       {Settled().Hero(0, 100).Stamina(0).Tickets(0)});
}

}  // namespace
}  // namespace astrion

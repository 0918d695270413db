/*
 * Leads a TimedGame through the menus by a fixed list of taps, then through battles in the arenas.
 * TourMenus relies on the state in which the TimedGame constructor leaves the game, with the daily
 * gift open in the main menu. TourArenas enters each battle through Battles and lets BeginBattle
 * play the intro before the fighting is kept up for three seconds.
 */
#include "bench/Tour.h"

#include "bench/Fights.h"
#include "bench/TimedGame.h"
#include "core/tables/Chapters.h"
#include "core/ui/ScreenManager.h"
#include "engine/time/Jobs.h"
#include "playtest/Battles.h"

namespace astrion::bench {
namespace {

// Long enough for one screen to have faded into the next.
constexpr double kSecondsAfterTap = 0.8;

// The order matters: the first outing closes the gift that lies in front. Each later one starts
// from a main menu button, so the one before it has to close what it opened. Only the last stays
// away from the menu, which is why it must remain last.
const std::vector<const char*> kOutings[] = {
    {"PopupDailyGift.ButtonClose"},
    {"UIMainMenu.ButtonQuest", "PopupQuest.ButtonAchievement", "PopupQuest.ButtonClose"},
    {"UIMainMenu.ButtonSpin", "PopupSpin.ButtonClose"},
    {"UIMainMenu.BtnOnlineRewardClick", "PopupRewardOnline.BtnCloseClick"},
    {"UIMainMenu.ButtonAstrionPass", "PopupAstrionPass.ButtonClose"},
    {"UIMainMenu.ButtonStarterPack", "PopupStarter.ButtonClose"},
    {"UIMainMenu.BtnSuperAstrionPackClick", "PopupSuperAstrionPack.ButtonClose"},
    {"UIMainMenu.BtnPackGolemClick", "PopupGravikPack.BtnCloseClick"},
    {"UIMainMenu.BtnUnlockFullHeroPack", "PopupUnlockFullHero.BtnCloseClick"},
    {"UIMainMenu.ButtonSetting", "PopupSetting.ButtonClose"},
    {"UIMainMenu.ButtonRating", "PopupRating.ClosePopup"},
    {"UIMainMenu.ButtonShop_Gold", "PopupShopIAP.ButtonGemShop", "PopupShopIAP.ButtonItemShop",
     "PopupShopIAP.ButtonPackShop", "PopupShopIAP.ButtonClose"},
    {"UIMainMenu.ButtonHero", "ItemHero.ButtonClick#3", "UIHero.ButtonBack"},
    {"UIMainMenu.BtnChallengeClick", "UIChallenge.ButtonTower", "UITowerMode.ButtonBack",
     "UIChallenge.ButtonEndless", "UIEndlessMode.ButtonBack", "UIChallenge.BtnBackClick"},
    {"UIMainMenu.ButtonCampain", "ItemChapter.BtnItemClick#0", "ItemChapter.BtnItemClick#1",
     "ItemChapter.BtnItemClick#2", "ItemChapter.BtnItemClick#3", "ItemChapter.BtnItemClick#4",
     "UIMapLevel.BtnStartGame"},
};

}  // namespace

void TourMenus(TimedGame& game) {
  for (const auto& outing : kOutings) {
    for (const char* control : outing) {
      // Named before the tap, so that the frames of pressing and lifting count for this control as
      // well as the fade after them.
      game.Begin(control);
      game.Tap(control);
      game.Play(kSecondsAfterTap);
    }
  }
  // Only a quest's button leads to the level list.
  game.Begin(StrScreen::uiSelectLevel);
  // This screen is asked for directly, since no tap in the list reaches it.
  Post({&game.driver, [] { ScreenManager::instance->ShowScreen(StrScreen::uiSelectLevel); }});
  game.Play(kSecondsAfterTap);
}

void TourArenas(TimedGame& game) {
  const auto fight = [&game] {
    game.BeginBattle("an arena");
    KeepFightBusy(game.driver);
    game.Play(3);
  };
  for (int chapter = 0; chapter < Chapters::count; ++chapter) {
    // The level just before the next chapter's first one, which is this chapter's last. If the
    // second chapter began at level 21, chapter 0 would be fought at level 20.
    Battles::Story(game.driver, Chapters::FirstLevel(chapter + 1) - 1);
    fight();
  }
  // Tower and Endless take nothing but the driver, so one loop can call both.
  for (const auto enter : {Battles::Tower, Battles::Endless}) {
    enter(game.driver);
    fight();
  }
}

}  // namespace astrion::bench

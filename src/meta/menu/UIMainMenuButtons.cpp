/*
 * Answers the clicks on the main menu by opening a screen, a popup or a purchase. The ways to the
 * campaign and the hero screen destroy the banner before the screen changes. Clicks on the quests
 * and the daily gift are counted, and the count may bring an interstitial ahead of the popup. The
 * pack buttons share OfferPack, which ties each popup to the pack it sells.
 */
#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/popups/PopupRating.h"
#include "core/popups/PopupSetting.h"
#include "core/popups/SystemPopups.h"
#include "core/progress/DataManager.h"
#include "core/tutorial/TutManager.h"
#include "core/ui/ScreenManager.h"
#include "meta/menu/UIMainMenu.h"
#include "meta/quests/PopupQuest.h"
#include "meta/rewards/PopupDailyGift.h"
#include "meta/rewards/PopupRewardOnline.h"
#include "meta/shop/PackPopups.h"
#include "meta/shop/PassPopups.h"
#include "meta/shop/PopupQuestion.h"
#include "meta/shop/PopupShopIAP.h"
#include "meta/wheel/PopupSpin.h"

namespace astrion {
namespace {

void LogButton(const char* button) { AnalyticManager::Log(Config::EVENT_START_GAME, {button, 1}); }

// Every other click from the third on may bring an interstitial.
void CountClick(int& clicks) {
  ++clicks;
  // Clicks 3, 5 and 7 qualify, while 1, 2, 4 and 6 do not. The count is raised first, so the test
  // includes the present click, and each button passes a counter of its own.
  if (clicks >= 3 && clicks % 2 == 1) AdsManager::Instance->ShowPopupInGame();
}

void OpenShop(ShopIAPState tab) {
  // NONE stands for a shop opened by hand; the other types name the purchase that sent the player
  // there.
  LogOpenShop(TYPE_GO_TO_SHOP::NONE);
  PopupShopIAP::Show(tab);
}

// Offer is a popup class with a static Show and Dissmiss. The action captures pack by value,
// because it runs on a later click, after this call has returned. It closes the offer before the
// purchase starts.
template <class Offer>
void OfferPack(UIMainMenu& menu, Offers::Pack pack) {
  Offer::Show({menu, [pack] {
                 Offer::Dissmiss();
                 Offers::Buy(pack);
               }});
}

}  // namespace

void UIMainMenu::ButtonCampain() {
  LogButton(Config::EVENT_CLICK_CAMPAIN);
  AdsManager::Instance->DestroyBanner();
  ScreenManager::instance->ShowScreen(StrScreen::UIMapLevel);
  TutManager::Teach(TutState::tut_6_TutCampain);
}

void UIMainMenu::ButtonHero() {
  AdsManager::Instance->DestroyBanner();
  LogButton(Config::EVENT_CLICK_HERO);
  ScreenManager::instance->ShowScreen(StrScreen::uiHero, TransitionState::none, ScreenParams{});
}

void UIMainMenu::BtnChallengeClick() {
  LogButton(Config::EVENT_CLICK_CHALLENGE);
  ScreenManager::instance->ShowScreen(StrScreen::UIChallenge);
}

void UIMainMenu::ButtonSpin() {
  LogButton(Config::EVENT_CLICK_SPIN);
  PopupSpin::Show();
}

void UIMainMenu::ButtonQuest() {
  LogButton(Config::EVENT_CLICK_QUEST);
  // The counter lives in Controller, not in the menu, so the menu can be replaced without
  // resetting it.
  CountClick(Controller::instance->countClickQuest);
  PopupQuest::Show();
}

void UIMainMenu::ButtonDailyGift() {
  CountClick(Controller::instance->countClickDailyReward);
  PopupDailyGift::Show();
}

void UIMainMenu::BtnOnlineRewardClick() { PopupRewardOnline::Show(); }

void UIMainMenu::ButtonShop_Gold() { OpenShop(ShopIAPState::gold); }
void UIMainMenu::ButtonShop_Gem() { OpenShop(ShopIAPState::gem); }

void UIMainMenu::ButtonSetting() { PopupSetting::Show(); }

void UIMainMenu::ButtonRating() { PopupRating::Show(PopupRating::GoToStore("open", 3)); }

void UIMainMenu::ButtonExit() { PopupExit::Show(); }

void UIMainMenu::ButtonAstrionPass() {
  // An active pass shows its own popup, and the return keeps the offer from opening as well.
  // GreetPlayer uses the same check to decide on the daily pass reward.
  if (DataManager::instance->CheckShowPopupAstrionPassActive()) return PopupAstrionPassActive::Show();
  PopupAstrionPass::Show({this, [] {
                            // Closes the offer before buying, in the same order as OfferPack.
                            PopupAstrionPass::Dissmiss();
                            Offers::BuyPass();
                          }});
}

void UIMainMenu::ButtonStarterPack() { OfferPack<PopupStarter>(*this, Offers::Pack::starter); }
void UIMainMenu::BtnSuperAstrionPackClick() {
  OfferPack<PopupSuperAstrionPack>(*this, Offers::Pack::astrion);
}
// Despite its name, this button sells the gravik pack, the one whose ownership hides
// objGravikPack.
void UIMainMenu::BtnPackGolemClick() { OfferPack<PopupGravikPack>(*this, Offers::Pack::gravik); }
void UIMainMenu::BtnUnlockFullHeroPack() { OfferPack<PopupUnlockFullHero>(*this, Offers::Pack::allHeroes); }

void UIMainMenu::BtnRemoveAdsClick() {
  Offers::BuyAdRemoval();
  objRemoveAds->SetActive(false);
}

}  // namespace astrion

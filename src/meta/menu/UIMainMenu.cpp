/*
 * Refreshes the main menu on each Init and decides what greets the player. A running tutorial
 * takes precedence; otherwise a new day brings the pass reward, if the pass is active, and then
 * the daily gift. While the menu is enabled, two subscriptions keep the pack buttons and the red
 * point current, and Update drives the countdown to the online reward. What is shown comes from
 * DataManager and Offers, so the refresh methods can be called again at will.
 */
#include "meta/menu/UIMainMenu.h"

#include <fmt/format.h>

#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "core/progress/OwedRewards.h"
#include "core/tables/Chapters.h"
#include "core/tables/Strings.h"
#include "core/tutorial/TutManager.h"
#include "core/ui/Utilss.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "meta/menu/AnimHeroInSlot_Main.h"
#include "meta/rewards/Claim.h"
#include "meta/rewards/PopupDailyGift.h"
#include "meta/rewards/PopupRewardOnline.h"
#include "meta/shop/Offers.h"

namespace astrion {
namespace {

std::string NextLevelText() {
  const int level = DataManager::instance->Frontier(ModeState::easy);
  // OfLevel turns the level into the index of its chapter, whose name ends the caption.
  return fmt::format("{}{} - {}", strs::level, level, Chapters::names[Chapters::OfLevel(level)]);
}

}  // namespace

void UIMainMenu::Init() {
  BaseScreen::Init();
  // Switched on at each visit, since it may have hidden itself during an earlier one.
  objGoldReward->SetActive(true);
  Controller::instance->LoadScreen();

  const bool isInTutorial = TutManager::IsTut();
  // Asked ahead of the branch, so that a new day is noticed during the tutorial too, when it
  // brings no greeting.
  const bool isNewDay = DataManager::instance->OnNextDay();
  isInTutorial ? ContinueTutorial() : GreetPlayer(isNewDay);

  OnChangRedPoint();
  CheckShowPack();
  objRemoveAds->SetActive(!Offers::AreAdsRemoved());
  party->Init();
  txtCampaign->text = NextLevelText();
}

void UIMainMenu::OnEnable() {
  DataManager::instance->actionShowPack.Subscribe(this, [this] { CheckShowPack(); });
  PopupRewardOnline::OnChangeRedPoint().Subscribe(this, [this] { OnChangRedPoint(); });
}

void UIMainMenu::OnDisable() {
  PopupRewardOnline::OnChangeRedPoint().Unsubscribe(this);
  // DataManager may already be destroyed at this point, hence the check.
  if (DataManager::instance) DataManager::instance->actionShowPack.Unsubscribe(this);
}

void UIMainMenu::Update() {
  const int seconds = DataManager::instance->timeReward.time();
  // Lets the rest run once per second of the clock instead of once per frame. As secondsShown
  // starts at -1, a clock standing at 0 is still drawn the first time.
  if (std::exchange(secondsShown, seconds) == seconds) return;
  // Once the hour is up there is nothing left to wait for, and the last second must not stay on show.
  txtTimeOnline->text =
      seconds < Data::timeClaim ? Utilss::ConvertStringToTime(Data::timeClaim - seconds) : strs::strEmpty;
  OnChangRedPoint();  // the reward may have come due while the menu was in view
}

void UIMainMenu::ContinueTutorial() {
  switch (DataManager::instance->tutData.curState) {
    // Only the lessons that continue from this menu are handled; in any other state the menu opens
    // without a pointer or popup.
    case TutState::tut_1_DailyGift: return FirstShowDailyGift();
    case TutState::tut_4_UpgradeHero: return TutManager::instance->UpdateTut(objButtonHero, true);
    case TutState::tut_5_TutSpin: return TutManager::instance->UpdateTut(objButtonSpin, true);
    default: return;
  }
}

void UIMainMenu::GreetPlayer(bool isNewDay) {
  const DataManager& progress = *DataManager::instance;
  // The pass reward leads on to the daily gift once it is claimed, hence the return: going on
  // would open both at once.
  if (isNewDay && progress.CheckShowPopupAstrionPassActive()) return OfferPassReward();
  // Catches a gift left unclaimed on a day that was noticed earlier. FirstShowDailyGift sets the
  // flag, so while it holds, coming back to the menu does not bring the popup up again.
  const bool isGiftOverlooked = !progress.firstCheckShowDailyGift && !progress.dailyGift_Json.isReceived;
  if (isNewDay || isGiftOverlooked) FirstShowDailyGift();
}

void UIMainMenu::FirstShowDailyGift() {
  DataManager::instance->firstCheckShowDailyGift = true;
  PopupDailyGift::Show();
}

void UIMainMenu::OfferPassReward() {
  const std::vector<Reward> rewards(Data::astrionPass_DailyReward.begin(),
                                    Data::astrionPass_DailyReward.end());
  OwedRewards::Add(rewards);  // the day that brings them has been noticed, and will not be again
  // The rewards are on the owed list by now, which isOwed passes on to the claim. The gift waits
  // for the claimed callback, which ignores the number it is given.
  ClaimOrMultiply({.rewards = rewards,
                   .isOwed = true,
                   .bonus = VideoBonus::tapering,
                   .videoUse = "x2_astrion_pass",
                   .claimed = {this, [this](int) { FirstShowDailyGift(); }}});
}

void UIMainMenu::UpdateUIPackBuyOneTimes() {
  objStarterPack->SetActive(!Offers::IsOwned(Offers::Pack::starter));
}

void UIMainMenu::CheckShowPack() {
  UpdateUIPackBuyOneTimes();
  objAstrionPack->SetActive(!Offers::IsOwned(Offers::Pack::astrion));
  objGravikPack->SetActive(!Offers::IsOwned(Offers::Pack::gravik));
  objUnlockFullHero->SetActive(!Offers::IsOwned(Offers::Pack::allHeroes));
}

void UIMainMenu::OnChangRedPoint() {
  redPointReward->SetActive(DataManager::instance->timeReward.time() > Data::timeClaim);
}

}  // namespace astrion

/*
 * Shows the party against the selected level's opponents and passes taps on Fight and Video to the
 * opener's callbacks. Init brings the banner back; closing, Fight and Video each destroy it after
 * their own work.
 */
#include "meta/story/PopupFighting.h"

#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/progress/Records.h"
#include "core/tutorial/TutManager.h"
#include "meta/heroes/HeroViews.h"

namespace astrion {

void PopupFighting::Show(Action fight, Action video) {
  PopupFighting& popup = Open();
  popup.fightCallBack = std::move(fight);
  popup.videoCallBack = std::move(video);
  popup.UpdateUI();
}

void PopupFighting::Dismiss() {
  // Qualified, because a plain call would find this same function and recurse.
  Popup::Dismiss();
  AdsManager::Instance->DestroyBanner();
}

void PopupFighting::Init() {
  BasePopup::Init();
  AdsManager::Instance->ReShowBanner();
  TutManager::Teach(TutState::tut_2_Campain, objButtonFight);
}

void PopupFighting::UpdateUI() {
  // The caption and the enemy row both read levelGameSelected, so it must be set before Show.
  txtLevel->text = LevelCaption(Controller::instance->levelGameSelected);
  itemAvatarFighting_Players->Init(HeroType::player);
  itemAvatarFighting_Enemies->Init(HeroType::enemy);
}

void PopupFighting::ButtonFight() {
  fightCallBack();
  AdsManager::Instance->DestroyBanner();
}

void PopupFighting::ButtonVideo() {
  videoCallBack();
  AdsManager::Instance->DestroyBanner();
}

}  // namespace astrion

#pragma once

#include "core/ui/BaseScreen.h"

namespace astrion {

class AnimHeroInSlot_Main;
class Label;

// The hub of the game. Showing it is also what notices a new day.
class UIMainMenu : public BaseScreen {
 public:
  using BaseScreen::Init;
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ButtonCampain();
  void ButtonHero();
  void BtnChallengeClick();
  void ButtonSpin();
  void ButtonQuest();
  void ButtonDailyGift();
  void ButtonShop_Gold();
  void ButtonShop_Gem();
  void ButtonSetting();
  void ButtonRating();
  void ButtonExit();
  void BtnOnlineRewardClick();

  void ButtonAstrionPass();
  void ButtonStarterPack();
  void BtnSuperAstrionPackClick();
  void BtnPackGolemClick();
  void BtnUnlockFullHeroPack();
  void BtnRemoveAdsClick();

  Ref<AnimHeroInSlot_Main> party;
  Ref<Node> objButtonCampain, objButtonHero, objButtonSpin;
  Ref<Node> objStarterPack, objAstrionPack, objGravikPack, objUnlockFullHero, objRemoveAds;
  Ref<Node> objGoldReward;  // the free video, which hides itself when it has little to give
  Ref<Node> redPointReward;
  Ref<Label> txtTimeOnline, txtCampaign;

 private:
  void ContinueTutorial();
  void GreetPlayer(bool isNewDay);
  void FirstShowDailyGift();
  void OfferPassReward();
  void UpdateUIPackBuyOneTimes();
  void CheckShowPack();
  void OnChangRedPoint();

  int secondsShown = -1;  // by the online-time clock
};

}  // namespace astrion

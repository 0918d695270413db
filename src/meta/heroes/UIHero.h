#pragma once

#include <array>
#include <vector>

#include "core/tables/Reward.h"
#include "core/ui/BaseScreen.h"
#include "engine/ui/Label.h"

namespace astrion {

class AnimHeroInSlot_ShopHero;
class HeroSpotlight;
class ItemHero;
class ItemSlot;

// The hero screen: look a hero over, buy or upgrade it, and put it into the party.
class UIHero : public BaseScreen {
 public:
  using BaseScreen::Init;
  void Init(const ScreenParams& para) override;
  void OnEnable() override;
  void OnDisable() override;

  void OnClickItemHeroBought(int id);
  void OnClickItemHeroNotBuy(int id);
  void OnClickItemSlotUnlocked(int id);
  void OnClickItemSlotNotUnlock(int id);

  void ButtonBack();
  void ButtonSelect();
  void ButtonUnselect();
  void ButtonBuy_Gold();
  void ButtonBuy_Gem();
  void ButtonBuy_Usd();
  void ButtonBuy_Video();
  void ButtonUpgrade_Gold();
  void ButtonUpgrade_Gem();

  void UpdateUI();
  void UpdateUI_Button();
  void UpdateUI_Stats();
  void UpdateUI_Outline();
  void UpdateUI_AnimHeroOnSlot();
  bool CheckIdHeroSelectedEqualsIDHeroSlot() const;

  UIHeroState uIHeroState = UIHeroState::none;
  int idHeroSelected = 0;
  int idSlotSelected = 0;

  std::vector<Ref<ItemHero>> itemHeroes;  // by hero id
  std::array<Ref<ItemSlot>, 3> itemSlots;
  Ref<HeroSpotlight> spotlight;  // the selected hero, owned or not
  Ref<AnimHeroInSlot_ShopHero> animHeroOnSlot;
  Ref<Node> objTabAnimHeroBought, objTabAnimHeroNotBuy;
  Ref<Label> txtName, txtLevel, txtAtk, txtMana, txtHP;

  // One of these three shows at a time.
  Ref<Node> objBought, objNotBuy, objCommingSoon;
  Ref<Node> objButtonSelect, objButtonUnselect;
  Ref<Label> txtPriceUpgradeHero_Gold, txtPriceUpgradeHero_Gem;
  Ref<Node> objButton_Gold, objButton_Gem, objButton_Usd, objButton_Video;
  Ref<Label> txtPriceHero_Coin, txtPriceHero_Gem, txtPriceHero_Usd, txtPriceHero_Video;

  // What the tutorial points at.
  Ref<Node> objButtonUpgrade, objButtonBack;

 private:
  void SelectHero(int id);
  void ShowUpgradeOptions();
  void ShowPurchaseOptions();
  void Buy(Reward price);
  void GrantHero();
  void CountVideo();
  bool Upgrade(Reward price);
};

}  // namespace astrion

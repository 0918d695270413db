#pragma once

#include <vector>

#include "core/ui/BaseScreen.h"
#include "engine/base/Signal.h"
#include "engine/ui/Label.h"

namespace astrion {

class AnimHeroInSlot_ShopHero;
class ItemHero;

// The last stop before a story battle: tap a slot, then the hero who is to fill it.
class UISelectHero : public BaseScreen {
 public:
  using BaseScreen::Init;
  void Init() override;
  void UpdateUI();
  void UpdateAttr(int damage, int hp, int mp);
  void OnUpdateSelectHero();

  void BtnItemHeroClick(int id);
  void BtnBackClick();
  void BtnFightClick();

  Ref<Label> txtHp, txtMp, txtDamage;
  std::vector<Ref<ItemHero>> itemHeroes;  // by hero id
  Ref<AnimHeroInSlot_ShopHero> animHeroOnSlot;
  int idHeroSelected = 0;
  int idSlotSelected = 0;
  Signal<> OnSelectHero;  // the party has changed
};

}  // namespace astrion

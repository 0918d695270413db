/*
 * Lets the player put a hero into a party slot before a story battle. `Init` takes the starting
 * hero and slot from `DataManager`, and a tap that `SelectHeroToSlot` accepts redraws the slot,
 * raises `OnSelectHero` and sets up the hero items again.
 */
#include "meta/story/UISelectHero.h"

#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "core/ui/ScreenManager.h"
#include "meta/heroes/AnimHeroInSlot_ShopHero.h"
#include "meta/heroes/ItemHero.h"

namespace astrion {

void UISelectHero::Init() {
  BaseScreen::Init();
  const auto [hero, slot] = DataManager::instance->ReturnIDHeroInSlotDefault();
  idHeroSelected = hero;
  idSlotSelected = slot;
  OnUpdateSelectHero();
  UpdateUI();
  // Comes after `UpdateUI`, so the items are set up before one is scrolled to; `at` throws if the
  // hero has no item.
  itemHeroes.at(hero)->ScrollIntoView();
}

void UISelectHero::UpdateUI() {
  for (int id = 0; id < std::ssize(itemHeroes); ++id) itemHeroes[id]->Init(*this, id);
}

void UISelectHero::UpdateAttr(int damage, int hp, int mp) {
  txtDamage->text = std::to_string(damage);
  txtHp->text = std::to_string(hp);
  txtMp->text = std::to_string(mp);
}

void UISelectHero::OnUpdateSelectHero() {
  animHeroOnSlot->Init();
  OnSelectHero.Emit();
}

void UISelectHero::BtnItemHeroClick(int id) {
  if (id == idHeroSelected) return;
  idHeroSelected = id;
  if (!DataManager::instance->SelectHeroToSlot(idSlotSelected, id)) return;
  OnUpdateSelectHero();
  UpdateUI();
}

void UISelectHero::BtnBackClick() { ScreenManager::instance->ShowScreen(StrScreen::UIMapLevel); }

void UISelectHero::BtnFightClick() {
  Controller::instance->LoadScene(SceneState::storyMode, ScreenState::none);
}

}  // namespace astrion

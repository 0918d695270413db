/*
 * Fills one cell of the hero list and passes its clicks to the screen that set it up. Each Init
 * overload stores its own screen and then shares Show, so only the click handler that matches the
 * overload used has a screen to call. Ownership is asked of DataManager at each refresh and click
 * instead of being kept in the cell.
 */
#include "meta/heroes/ItemHero.h"

#include "core/progress/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "meta/heroes/HeroViews.h"
#include "meta/heroes/UIHero.h"
#include "meta/story/UISelectHero.h"

namespace astrion {

void ItemHero::Init(UIHero& screen, int idHero) {
  _UIHero = screen;
  Show(idHero, screen.idHeroSelected);
}

void ItemHero::Init(UISelectHero& screen, int idHero) {
  _UISelectHero = screen;
  Show(idHero, screen.idHeroSelected);
}

void ItemHero::Show(int idHero, int idHeroSelected) {
  // The id has to be set first, since both refreshes read it.
  id = idHero;
  UpdateUI();
  UpdateUI_OutLine(idHeroSelected);
}

void ItemHero::UpdateUI() {
  // The cells are refreshed in id order, which leaves the owned heroes in front, the highest id first.
  if (IsOwned()) node.SetAsFirstSibling();
  const DataManager& progress = *DataManager::instance;
  txtName->text = progress.HeroRow(id).name;
  txtLevel->text = LevelCaption(progress.gameData.lstHero.at(id).level);
  imgAvatar->sprite = HeroAvatar(id);
}

void ItemHero::UpdateUI_OutLine(int idHero) {
  objSelected->SetActive(idHero == id);
  // The selected cell stays clear of the dark cover even when its hero is not owned.
  objLockDark->SetActive(idHero != id && !IsOwned());
}

void ItemHero::ScrollIntoView() { node.GetInParent<ScrollView>()->CentreOn(node); }

void ItemHero::ButtonClick() {
  IsOwned() ? _UIHero->OnClickItemHeroBought(id) : _UIHero->OnClickItemHeroNotBuy(id);
}

void ItemHero::ButtonClickInUiSelectHero() {
  // Unowned heroes are ignored here, whereas ButtonClick passes them on too.
  if (IsOwned()) _UISelectHero->BtnItemHeroClick(id);
}

bool ItemHero::IsOwned() const { return DataManager::instance->CheckHeroUnlocked(id); }

}  // namespace astrion

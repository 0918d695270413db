/*
 * Shows the selected level's opponents and, when given a team screen, serves as that screen's
 * party bar. UpdateHero reloads the slots, which add their heroes' figures to shared sums, and
 * hands the totals to the screen; it runs on enabling and again at each OnSelectHero signal.
 * Tapping an unlocked slot stores its id in the screen, then OnSelect makes the slots redraw their
 * selection marks.
 */
#include "meta/story/ItemAvatarFighting.h"

#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "engine/scene/Node.h"
#include "meta/heroes/HeroViews.h"
#include "meta/story/UISelectHero.h"

namespace astrion {

void ItemAvatarFighting::ShowOpponent(int cell) {
  const auto& opponents = DataManager::instance->LevelRow(Controller::instance->levelGameSelected).lstEnemies;
  // With two opponents, cells 0 and 1 are shown and any later ones hidden.
  const bool isTaken = cell < std::ssize(opponents);
  imgAvatars[cell]->node.SetActive(isTaken);
  txtIDs[cell]->node.SetActive(isTaken);
  txtIDs[cell]->text = isTaken ? SlotName(cell) : "";
  if (isTaken) imgAvatars[cell]->sprite = EnemyAvatar(opponents[cell]);
}

void ItemAvatarFighting::UpdateHero() {
  const auto& party = DataManager::instance->gameData.lstHerosSelected;
  int damage = 0, hp = 0, mp = 0;
  // The party needs an entry for every slot of the bar, since at() throws past its end.
  for (int slot = 0; slot < std::ssize(itemList); ++slot)
    itemList[slot]->LoadData(slot, party.at(slot), damage, hp, mp);
  uiSelectHero->UpdateAttr(damage, hp, mp);
}

void ItemAvatarFighting::OnEnable() {
  if (!uiSelectHero) return;
  UpdateHero();
  uiSelectHero->OnSelectHero.Subscribe(this, [this] { UpdateHero(); });
}

void ItemAvatarFighting::OnDisable() {
  if (uiSelectHero) uiSelectHero->OnSelectHero.Unsubscribe(this);
}

void ItemSelectHero::LoadData(int i, int idHero, int& damage, int& hp, int& mp) {
  ShowPartySlot(i, idHero, *imgIcon, *txtID, *objLock);
  objVacant->SetActive(idHero < 0);
  // An empty slot is not locked, so it can still be tapped and selected.
  isLock = idHero <= kLockedSlot;
  OnSelectHero();
  if (idHero < 0) return;
  const Struct_Json::Hero_Base& row = DataManager::instance->HeroRow(idHero);
  damage += row.atk;
  hp += row.hp;
  mp += row.mana;
}

void ItemSelectHero::OnSelectHero() { objSelect->SetActive(id == item->uiSelectHero->idSlotSelected); }

void ItemSelectHero::OnClick() {
  if (isLock) return;
  item->uiSelectHero->idSlotSelected = id;
  item->UpdateSelect();
}

void ItemSelectHero::OnEnable() {
  item->OnSelect.Subscribe(this, [this] { OnSelectHero(); });
}

void ItemSelectHero::OnDisable() {
  if (item) item->OnSelect.Unsubscribe(this);
}

}  // namespace astrion

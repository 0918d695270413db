/*
 * Draws one side of a battle as a row of cells. Init stores the side and redraws; UpdateUI leaves
 * an enemy cell's picture to the subclass and fills a party cell from the selected heroes.
 */
#include "meta/story/AvatarStrip.h"

#include "core/progress/DataManager.h"
#include "engine/scene/Node.h"
#include "meta/heroes/HeroViews.h"

namespace astrion {

void AvatarStrip::Init(HeroType side) {
  heroType = side;
  UpdateUI();
}

void AvatarStrip::UpdateUI() {
  const auto& party = DataManager::instance->gameData.lstHerosSelected;
  // Party cells beyond the end of the selection are left as they are.
  for (int cell = 0; cell < std::ssize(imgAvatars); ++cell) {
    if (heroType == HeroType::enemy) {
      objLock[cell]->SetActive(false);
      ShowOpponent(cell);
    } else if (cell < std::ssize(party)) {
      ShowPartySlot(cell, party[cell], *imgAvatars[cell], *txtIDs[cell], *objLock[cell]);
    }
  }
}

void ItemAvatarEndlessMode::ShowOpponent(int cell) { txtIDs[cell]->node.SetActive(false); }

void ShowPartySlot(int slot, int content, Image& avatar, Label& name, Node& lock) {
  // A content of 0 or more is a hero's id; a negative one above kLockedSlot is an open but empty
  // slot.
  const bool isLocked = content <= kLockedSlot;
  lock.SetActive(isLocked);
  avatar.node.SetActive(!isLocked);
  avatar.sprite = content >= 0 ? HeroAvatar(content) : EmptySlotAvatar();
  name.node.SetActive(content >= 0);
  name.text = SlotName(slot);
}

}  // namespace astrion

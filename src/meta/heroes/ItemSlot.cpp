/*
 * Shows one party slot according to its entry in lstHerosSelected: kLockedSlot closes it, zero or
 * more is a hero id, and anything else leaves it open with no avatar. The cell keeps only its
 * index and reads the entry afresh on each refresh and click. Init must run before an outline
 * refresh or a click, as both use the stored screen.
 */
#include "meta/heroes/ItemSlot.h"

#include "core/popups/NotifiManager.h"
#include "core/progress/DataManager.h"
#include "engine/scene/Node.h"
#include "meta/heroes/HeroViews.h"
#include "meta/heroes/UIHero.h"

namespace astrion {
namespace {

constexpr int kSecondSlot = 1, kThirdSlot = 2;

int ContentOf(int slot) { return DataManager::instance->gameData.lstHerosSelected.at(slot); }

}  // namespace

void ItemSlot::Init(UIHero& screen, int slot) {
  _UIHero = screen;
  id = slot;
  UpdateUI();
  UpdateUI_OutLine();
}

void ItemSlot::UpdateUI() {
  const int content = ContentOf(id);
  objNotUnlockSlot->SetActive(content == kLockedSlot);
  objUnlockedSlot->SetActive(content != kLockedSlot);
  imgAvatar->node.SetActive(content >= 0);
  if (content >= 0) imgAvatar->sprite = HeroAvatar(content);
  txtPlayerID->text = SlotName(id);
}

void ItemSlot::UpdateUI_OutLine() { objOutline->SetActive(id == _UIHero->idSlotSelected); }

void ItemSlot::ButtonClick_Unlocked() { _UIHero->OnClickItemSlotUnlocked(id); }

void ItemSlot::ButtonClick_NotUnlock() {
  // The slots open in order: while slot 1 is locked, a click on slot 2 brings the notice and no
  // offer.
  if (id == kThirdSlot && ContentOf(kSecondSlot) == kLockedSlot) {
    NotifiManager::instance->ShowNotifi(NotifiState::youMustUnlockSlotP2);
  } else {
    _UIHero->OnClickItemSlotNotUnlock(id);
  }
}

}  // namespace astrion

/*
 * Draws the party on the main menu and turns its clicks into an unlock offer or a visit to the
 * hero screen. Each entry of lstHerosSelected is a locked mark, an empty mark or a hero id, and
 * the objects of the slot with the same index are switched to match. A paid unlock comes back
 * through the callback, which redraws every slot.
 */
#include "meta/menu/AnimHeroInSlot_Main.h"

#include "core/progress/DataManager.h"
#include "core/ui/ScreenManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Label.h"
#include "meta/heroes/SlotUnlock.h"
#include "meta/menu/HeroFigure.h"

namespace astrion {
namespace {

void OpenHeroScreen(UIHeroState state, int slot) {
  ScreenManager::instance->ShowScreen(StrScreen::uiHero, TransitionState::none, ScreenParams{state, slot});
}

}  // namespace

void AnimHeroInSlot_Main::UpdateUI_MainMenu() {
  const DataManager& progress = *DataManager::instance;
  for (int id = 0; const Slot& slot : slots) {
    slot.txtPrice->text = std::to_string(Data::unlockSlotHero_Price[id]);
    // The index advances here, ahead of the continue below; stepping it at the end of the loop
    // would make the slots after an empty one read the wrong entry.
    const int idHero = progress.gameData.lstHerosSelected[id++];
    slot.bgLight->SetActive(idHero != kLockedSlot);
    slot.objUnlockSlot->SetActive(idHero == kLockedSlot);
    slot.objSelectHero->SetActive(idHero == kEmptySlot);
    slot.objCurHero->SetActive(idHero >= 0);
    slot.animHeroBought->node.SetActive(idHero >= 0);
    if (idHero < 0) continue;

    ShowHero(*slot.animHeroBought, idHero);
    slot.txtName->text = progress.HeroRow(idHero).name;
    slot.txtLevel->text = std::to_string(progress.gameData.lstHero.at(idHero).level);
  }
}

void AnimHeroInSlot_Main::ButtonUnlockSlot(int id) {
  OfferSlotUnlock(id, {this, [this] { UpdateUI_MainMenu(); }});
}

void AnimHeroInSlot_Main::ButtonSelectHero(int id) { OpenHeroScreen(UIHeroState::selectHero, id); }
void AnimHeroInSlot_Main::ButtonCurHero(int id) { OpenHeroScreen(UIHeroState::curHero, id); }

}  // namespace astrion

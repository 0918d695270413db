/*
 * Declares a cell that mirrors one entry of the saved party and reports its clicks to the hero
 * screen.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace astrion {

class UIHero;

// One party slot on the hero screen.
class ItemSlot : public Component {
 public:
  void Init(UIHero& screen, int slot);
  void UpdateUI();
  void UpdateUI_OutLine();

  void ButtonClick_Unlocked();
  void ButtonClick_NotUnlock();

  Ref<Image> imgAvatar;
  Ref<Label> txtPlayerID;
  Ref<Node> objNotUnlockSlot, objUnlockedSlot, objOutline;
  // Index of the slot in the party, not a hero id.
  int id = 0;

 private:
  Ref<UIHero> _UIHero;
};

}  // namespace astrion

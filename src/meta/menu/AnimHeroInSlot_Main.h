/*
 * Declares the main menu's view of the party, which keeps scene references only and no hero ids.
 */
#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace astrion {

class Label;
class Skeleton;

// The party on the main menu's pedestals.
class AnimHeroInSlot_Main : public Component {
 public:
  void Init() { UpdateUI_MainMenu(); }
  void UpdateUI_MainMenu();

  void ButtonUnlockSlot(int id);
  void ButtonSelectHero(int id);
  void ButtonCurHero(int id);

  struct Slot {
    Ref<Skeleton> animHeroBought;
    Ref<Node> objCurHero, objUnlockSlot, objSelectHero, bgLight;
    Ref<Label> txtPrice, txtName, txtLevel;
  };
  // In the same order as the saved party and the unlock prices, so one index serves all three.
  std::array<Slot, 3> slots;
};

}  // namespace astrion

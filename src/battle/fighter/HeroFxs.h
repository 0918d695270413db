#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/physics/Box.h"

namespace astrion {

class Flare;
class HeroControl;

// One form of a fighter's shield.
class SetupShield : public Component {
 public:
  // 1 on an axis mirrors the pictures along it.
  void Flip(Vec2 flip);

  Ref<Flare> shield;
  Ref<Flare> shieldChild;  // optional
  Ref<Flare> circle;
};

// A fighter's aura and shield. It shares its node with the shield's box.
class HeroFxs : public Component {
 public:
  enum Shield { raised, struck };

  void Intro_ShowFx();
  void Intro_HideFx();
  void Power_ShowFx();
  void Defence_ShowFx();
  void HideAllFx();
  void OnTriggerEnter(Box& other) override;

  Ref<HeroControl> _Hero;
  std::array<Ref<Node>, 3> objPower;
  std::array<Ref<SetupShield>, 2> objDefence;
  int rand = 0;  // the aura drawn at the intro
  Ref<Box> box;
  Color glow;  // the fighter's own colour, which its skills take too

 private:
  void ShowShield(Shield form);
};

}  // namespace astrion

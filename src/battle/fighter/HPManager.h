#pragma once

#include "engine/scene/Component.h"

namespace astrion {

class HeroControl;

// A fighter's health. It may go below 0.
class HPManager : public Component {
 public:
  // Fills up to the maximum that the rules give this fighter.
  void GetHP();
  void SubHP(int damage);
  void SetImmortal(bool value) { isImmortal = value; }
  void BuffHP_ByHPItem();
  void BuffHP_ByBeanItem();

  Ref<HeroControl> _Hero;
  bool isImmortal = false;
  int curHP = 0;
  int maxHP = 0;

 private:
  void Heal(int amount);
  void ShowBar();
};

}  // namespace astrion

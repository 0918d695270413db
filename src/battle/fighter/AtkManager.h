#pragma once

#include <vector>

#include "battle/fighter/FighterEnums.h"
#include "engine/scene/Component.h"

namespace astrion {

class HeroControl;

// The damage of a fighter's blows and skills. Skills scale with its mana, which must be set up first.
class AtkManager : public Component {
 public:
  void Init(HeroControl* hero);
  void GetAtk();
  int ReturnDamageAtk(DamageState state) const;

  Ref<HeroControl> _Hero;
  int atk = 0;
  std::vector<int> damageSkill;  // in the order of `ManaOfSkill`
};

}  // namespace astrion

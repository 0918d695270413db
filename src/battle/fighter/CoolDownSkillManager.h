#pragma once

#include <array>

#include "battle/fighter/FighterEnums.h"
#include "engine/scene/Component.h"

namespace astrion {

class HeroControl;

// The cool-downs of a fighter's skills, defence and dash, and for the player their overlays on the buttons.
class CoolDownSkillManager : public Component {
 public:
  void Init(HeroControl* hero);
  void GetTimeCoolDown();
  void UpdateUI_StartCoolDown(CoolDownState state);
  // One step of every running cool-down.
  void CoolDownSkill();
  bool CheckIsCoolDownSkill(CoolDownState state) const { return isCoolDownSkill[IndexOf(state)]; }

  Ref<HeroControl> _Hero;
  std::array<float, kCoolDownCount> maxTimeCoolDownSkill{}, curTimeCoolDownSkill{};
  std::array<bool, kCoolDownCount> isCoolDownSkill{};

 private:
  void UpdateUI_CoolDown(int slot);
  void UpdateUI_EndCoolDown(int slot);

  // An overlay sits out this many steps between two refreshes.
  static constexpr int maxTimesUpdateCoolDown = 5;
  std::array<int, kCoolDownCount> curTimesUpdateCoolDown{};
};

}  // namespace astrion

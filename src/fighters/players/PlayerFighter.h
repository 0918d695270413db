#pragma once

#include "fighters/Fighter.h"

namespace astrion {

// A fighter in the player's hands. It takes items, its guard lasts only so long, and the opponent sees its
// skills coming.
class PlayerFighter : public Fighter {
 public:
  explicit PlayerFighter(const Releases& releases = {}) : Fighter(releases) {}

  void Update() override;
  void Intro() override;
  void StartFight() override;
  void State_Atk_1() override;
  void Skill_1_PowerUpdating() override { TryPowerUp(); }
  void Skill_6_DefenceDown() override;
  void Skill_6_DefenceUpdating() override;
  void Skill_6_DefenceUp() override;
  void BuffHP_ByHPItem() override;
  void BuffMana_ByManaItem() override;
  void BuffManaAndHP_BeanItem() override;

 protected:
  void OnSkillBegun() override;

 private:
  void CoolDownTimeSkill6_Defence();

  float curTimeSkill6_Defence = 0;
  bool isButtonDownDefence = false;  // held, and the guard has not ended since
};

}  // namespace astrion

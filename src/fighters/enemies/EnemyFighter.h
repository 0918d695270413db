#pragma once

#include "fighters/Fighter.h"

namespace astrion {

// A fighter steered by the behaviour tree, which it hands control back to whenever an action is over.
class EnemyFighter : public Fighter {
 public:
  explicit EnemyFighter(const Releases& releases = {}) : Fighter(releases) {}

  void Update() override;
  void StartFight() override;
  void Skill_1_PowerUpdating() override;
  void Skill_6_DefenceUpdating() override;

 protected:
  void State_ResumeAtk() override;
  void LandSwing(HitType hitType) override;
  void OnSkillEnd() override;
  void Recover(HitType from) override;
};

}  // namespace astrion

#include "fighters/enemies/EnemyFighter.h"

#include "battle/ai/AIController.h"
#include "battle/fighter/CoolDownSkillManager.h"
#include "battle/fighter/HitBoxes.h"

namespace astrion {

void EnemyFighter::Update() {
  Fighter::Update();
  _AI->AI_Update();
  _CoolDown->CoolDownSkill();
}

void EnemyFighter::StartFight() {
  Fighter::StartFight();
  _AI->AI_ResetAction();
}

void EnemyFighter::Skill_1_PowerUpdating() {
  if (!TryPowerUp()) _AI->AI_ResetAction();
}

void EnemyFighter::Skill_6_DefenceUpdating() {
  if (acceptSkill_6_Defence && !TryDefend()) Idle();
}

void EnemyFighter::State_ResumeAtk() {
  Fighter::State_ResumeAtk();
  const bool isComboOver = curNumAtk == 0;
  if (isComboOver) _AI->AI_ResetAction();
}

void EnemyFighter::LandSwing(HitType hitType) {
  if (_ZBox->CheckHitEnemy()) return Fighter::LandSwing(hitType);
  _AI->SetCountFollow();
  _AI->AI_ResetAction();
}

void EnemyFighter::OnSkillEnd() { _AI->AI_ResetAction(); }

// It answers a light hit at once, needs a moment after a heavy one, and after a throw goes on as before.
void EnemyFighter::Recover(HitType from) {
  switch (from) {
    case HitType::hit_0: return _AI->AI_ResetAction_NotCoolDown();
    case HitType::hit_1: return _AI->AI_ResetAction();
    case HitType::hit_2: return Idle();
  }
}

}  // namespace astrion

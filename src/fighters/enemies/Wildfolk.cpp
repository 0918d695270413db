/*
 * Carries out the body skills of two kinds of enemy. One dashes to its attack distance and leaves
 * the blow to its attack box; the other runs on past its target and deals the damage itself, from
 * the callback of the move.
 */
#include "fighters/enemies/Wildfolk.h"

#include "battle/ai/AIController.h"
#include "battle/fighter/AtkManager.h"
#include "battle/fighter/AudioHeroManager.h"
#include "battle/fighter/DOMoveManager.h"
#include "battle/fighter/HitBoxes.h"

namespace astrion {
namespace {

constexpr float kChargeSpeed = 48;
constexpr float kChargeOvershoot = 2;

}  // namespace

void Enemy_10_Fat::State_Skill_3() {
  EnemyFighter::State_Skill_3();
  HeroLookAtEnemy();
  _DoMove->HeroDoMoveByDash(AimAtTarget(DistanceToEnemy() - distanceAtk), durationDash, {});
  _Audio->PlayAudioBlink();
}

void Enemy_10_Fat::StrikeWithBody() { _ZBox->SetDamage(HitType::hit_1); }

void ChargingEnemy::StrikeWithBody() {
  const auto end = [this, aimedAt = target](bool contact) {
    // The one it set out for may have fallen, or been replaced, on the way.
    if (contact && aimedAt == target && !target->isDead) {
      target->GetHit(_Atk->ReturnDamageAtk(DamageState::skill_3), HitType::hit_1, true);
    }
    // Stands outside the test, so a charge that misses also hands control back to the AI.
    _AI->AI_ResetAction();
  };
  const float distance = DistanceToEnemy();
  HeroLookAtEnemy();
  // The time counts only the distance to the target: 24 units give 24 / 48 = 0.5, and the
  // overshoot of 2 adds nothing to it.
  _DoMove->HeroDoMove_Body(AimAtTarget(distance + kChargeOvershoot), distance / kChargeSpeed, {this, end});
  _Audio->PlayAudioBlink();
}

}  // namespace astrion

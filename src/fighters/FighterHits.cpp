/*
 * Takes a fighter from a blow to its recovery or death. `GetHit` subtracts health, picks sound and
 * state by hit type, and shows the hit effect; the state's handler then staggers the fighter and
 * starts a move whose end calls `Recover`. That virtual call decides what comes next, so a
 * subclass can change the recovery without touching the movement.
 */
#include "battle/camera/CameraControl.h"
#include "battle/fighter/AnimManager.h"
#include "battle/fighter/AudioHeroManager.h"
#include "battle/fighter/DOMoveManager.h"
#include "battle/fighter/HPManager.h"
#include "battle/fighter/HeroFxs.h"
#include "battle/fighter/HitBoxes.h"
#include "battle/fighter/HitController.h"
#include "battle/match/GameManager.h"
#include "fighters/Fighter.h"

namespace astrion {
namespace {

// How far, and for how long, a light and a heavy hit carry a fighter.
constexpr float speedHit_0 = 1, durationHit_0 = 0.35f;
constexpr float speedHit_1 = 15, durationHit_1 = 0.7f;

}  // namespace

void Fighter::GetHit(int damage, HitType hitType, bool isPlayAudio) {
  _ZBox->ClearListDamage();
  _HP->SubHP(damage);

  // A heavy hit that the current state refuses still costs health, but sounds like a light one.
  // `isPlayAudio` has no say here.
  const auto takeHeavily = [this](bool accepted, HeroState state) {
    if (accepted) ChangeHeroState(state);
    _Audio->PlayAudioHit(accepted ? HitType::hit_1 : HitType::hit_0);
  };
  switch (hitType) {
    case HitType::hit_0:
      if (isPlayAudio) _Audio->PlayAudioHit(HitType::hit_0);
      if (CheckAcceptHit_0()) ChangeHeroState(HeroState::hit_0);
      break;
    case HitType::hit_1: takeHeavily(CheckAcceptHit_1(), HeroState::hit_1); break;
    case HitType::hit_2:
      // A fighter that can't be thrown still loses health and shows the effect, with no change of
      // state or sound from here.
      if (CanBeThrown()) takeHeavily(CheckAcceptHit_2(), HeroState::hit_2);
      break;
  }
  SpawnHit();
}

void Fighter::SpawnHit() { HitController::Spawn(prefHit).Init(Position()); }

// Shared by every hit state and by death: it ends the immunity of a guard and clears the skill and
// effects that the blow interrupted.
void Fighter::Stagger(AnimState animation) {
  _HP->SetImmortal(false);
  _Anim->SetAnim(animation);
  DespawnSkillWhenBeHit();
  heroFxs->HideAllFx();
}

void Fighter::State_Hit_0() {
  Stagger(AnimState::hit_0);
  _DoMove->HeroDoMoveBeHit(-TowardTarget() * speedHit_0, durationHit_0,
                           {this, [this] { Recover(HitType::hit_0); }});
}

void Fighter::State_Hit_1() { KnockBack(-TowardTarget(), HitType::hit_1); }
// Thrown toward its target, where `hit_1` drives it away; both use the same distance and
// animation.
void Fighter::State_Hit_2() { KnockBack(TowardTarget(), HitType::hit_2); }

void Fighter::KnockBack(Vec2 direction, HitType hitType) {
  Stagger(AnimState::hit_1);
  const auto recover = [this, hitType] {
    // The flight may have changed which side the fighter is on, so the opponent turns to face it
    // before recovery begins.
    target->HeroLookAtEnemy();
    Recover(hitType);
  };
  _DoMove->HeroDoMoveBeHit_2(direction, speedHit_1, durationHit_1, {this, recover});
}

void Fighter::Die() {
  if (!isDead) ChangeHeroState(HeroState::die);
}

void Fighter::State_Die() {
  CallGameWhenHeroDie();
  // Stops a lunge, dash or knock-back that was still carrying the body.
  _DoMove->StopMoveTweens();
  Stagger(AnimState::die);
  if (!CheckIsPlayer()) _Game->_Cam->FollowCamAfterDead(target->node, node);
}

}  // namespace astrion

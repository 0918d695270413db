#include "fighters/Fighter.h"

#include "battle/fighter/AnimManager.h"
#include "battle/fighter/CoolDownSkillManager.h"
#include "battle/fighter/DOMoveManager.h"
#include "battle/fighter/HPManager.h"
#include "battle/fighter/HeroFxs.h"
#include "battle/fighter/ManaManager.h"
#include "engine/time/Time.h"

namespace astrion {
namespace {

constexpr float dashSpeed = 5;  // the length of a dash

HitType HitTypeOf(const AnimEvent& damage) {
  return damage.payload == 1 ? HitType::hit_1 : damage.payload == 2 ? HitType::hit_2 : HitType::hit_0;
}

}  // namespace

Fighter::Fighter(const Releases& releases)
    : skills{{{releases.skill2}, {releases.skill3}, {releases.skill4}, {releases.skill5}}} {}

void Fighter::Update() {
  HeroControl::Update();
  CountTimeEndAtk();
  CountTimeResumeAtk();
}

void Fighter::OnEvent(const AnimEvent& event) {
  HeroControl::OnEvent(event);
  if (event.name == AnimManager::e_move) return Lunge();
  if (event.name == AnimManager::e_damage) return LandSwing(HitTypeOf(event));
  if (event.name == AnimManager::e_end_atk) {
    return CheckIsSkill7_Dash() ? Idle() : ChangeHeroState(HeroState::endAtk);
  }
  if (event.name == AnimManager::e_skillToIdle) return OnSkillEnd();
  if (event.name == AnimManager::e_skill_2) return ReleaseSkill(0);
  if (event.name == AnimManager::e_skill_3) return ReleaseSkill(1);
  if (event.name == AnimManager::e_skill_4) return ReleaseSkill(2);
  if (event.name == AnimManager::e_skill_5) return ReleaseSkill(3);
}

void Fighter::State_Intro() {
  _Anim->SetAnim(AnimState::intro);
  heroFxs->Intro_ShowFx();
  _HP->SetImmortal(false);
}

void Fighter::Idle() {
  if (CheckAcceptIdle()) ChangeHeroState(HeroState::idle);
}

void Fighter::State_Idle() {
  _HP->SetImmortal(false);
  _Anim->SetAnim(AnimState::sky_idle);
  curNumAtk = 0;
  HeroLookAtEnemy();  // a dash or a throw may have carried it past its target
  heroFxs->HideAllFx();
  // The end of a dash or a knock-back can cut a skill short, which would leave it hanging in the air.
  DespawnSkillWhenBeHit();
}

void Fighter::HeroMove(Vec2 direction) {
  HeroControl::HeroMove(direction);
  dirMove = direction;
  if (!acceptMove) return;
  ChangeOffsetCamWindow();
  if (direction == Vec2{}) return Idle();

  const WallState wall = WallReached();
  const bool retreats = Distance(Position() + direction, target->Position()) > DistanceToEnemy();
  node.position += direction * speed * Time::Delta();
  if (wall != WallState::none && wall != WallState::downWall) return Idle();
  ChangeHeroState(retreats ? HeroState::moveBack : HeroState::moveForward);
}

void Fighter::State_MoveForward() { _Anim->SetAnim(AnimState::moveForward); }
void Fighter::State_MoveBack() { _Anim->SetAnim(AnimState::moveBack); }

bool Fighter::TryPowerUp() {
  if (!acceptSkill_1_Power || !_Mana->CheckNotMaxMana()) return false;
  ChangeHeroState(HeroState::skill_1_power);
  return true;
}

// Entered anew at every step of powering up.
void Fighter::State_Skill_1_Power() {
  _Anim->SetAnim(AnimState::skill_1_power);
  _Mana->PowerUpdating();
  heroFxs->Power_ShowFx();
}

void Fighter::Skill_1_PowerUp() {
  if (CheckIsPower()) Idle();
}

bool Fighter::TryDefend() {
  if (!acceptSkill_6_Defence || !_Mana->CheckEnoughManaOfSkill(ManaOfSkill::skill_6_Defence)) return false;
  ChangeHeroState(HeroState::skill_6_defence);
  return true;
}

// Entered, and paid for, anew at every step of the guard.
void Fighter::State_Skill_6_Defence() {
  _HP->SetImmortal(true);
  _Anim->SetAnim(AnimState::sky_skill_6_defence);
  HeroLookAtEnemy();
  heroFxs->Defence_ShowFx();
}

void Fighter::Skill_6_DefenceUp() {
  if (CheckIsDef()) Idle();
}

void Fighter::Skill_7_Dash() {
  if (!acceptSkill_7_Dash || !_Mana->CheckEnoughManaOfSkill(ManaOfSkill::skill_7_Dash)) return;
  dashState = ReturnDashState();
  ChangeHeroState(HeroState::skill_7_dash);
  _CoolDown->UpdateUI_StartCoolDown(CoolDownState::skill_7_Dash);
}

void Fighter::State_Skill_7_Dash() {
  HeroControl::State_Skill_7_Dash();
  _Anim->SetAnim(AnimState::skill_7_dash);
  _DoMove->HeroDoMoveByDash(DashOffset(), durationDash, {this, [this] { Idle(); }});
}

// From a standstill it goes at the target, and otherwise the way it was flying. Going at a guard that is
// within reach, it comes out just behind it.
Vec2 Fighter::DashOffset() {
  const float distance = DistanceToEnemy();
  const bool slipsPast = dashState != DashState::moveBack && target->CheckIsDef() && distance <= dashSpeed;
  const float length = slipsPast ? distance + 1 : dashSpeed;
  return dashState == DashState::idle ? AimAtTarget(length) : dirMove * length;
}

Vec2 Fighter::AimAtTarget(float length) {
  dirMove = -TowardTarget();
  return -dirMove * length;
}

}  // namespace astrion

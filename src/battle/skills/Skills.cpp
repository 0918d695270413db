/*
 * Five kinds of skill on top of SkillControl, differing in how they grow, what they aim and what a
 * touch does to them. Each Init calls the base one first, because that sets the caster from whom
 * the damage is then worked out. The damage stays fixed from there on, and StartMove releases the
 * skill.
 */
#include "battle/skills/Skills.h"

#include "battle/fighter/HeroControl.h"
#include "battle/fighter/HitBoxes.h"
#include "battle/fighter/Tags.h"
#include "engine/time/Jobs.h"

namespace astrion {
namespace {

constexpr float kFireBallsLast = 2.5f;
constexpr float kBodyStaysSolid = 2;

bool IsArenaEdge(const Box& other) { return other.node.tag == Tag_::despawn; }

}  // namespace

void Skill_Type1::Init(HeroControl& a_Hero, HeroControl& a_target, Vec2 a_pos) {
  SkillControl::Init(a_Hero, a_target, a_pos);
  damage = CasterDamage(DamageState::skill_2);
  ScaleIn(typeScaleSkill);
  if (transImage) AimImage(*transImage);
}

void Skill_Type1::OnTriggerEnter(Box& other) {
  // The two tests are independent: striking an opponent does not end the flight, only the edge
  // does.
  if (IsOpponent(other.node)) Hit(HitType::hit_1);
  if (IsArenaEdge(other)) Despawn();
}

void Skill_Type2::Awake() {
  SkillControl::Awake();
  if (!transImage) return;
  // Taken once, before AimImage first overwrites the image's scale, so that a skill reused from
  // the pool still knows its original one.
  v2Default = transImage->scale;
  flip1 = v2Default * Vec2{1, -1};
  flip2 = v2Default * Vec2{-1, 1};
}

void Skill_Type2::Init(HeroControl& a_Hero, HeroControl& a_target, Vec2 a_pos) {
  SkillControl::Init(a_Hero, a_target, a_pos);
  damage = CasterDamage(DamageState::skill_5);
  if (typeScaleSkill_2 == TypeScaleSkill_2::scaleUpToDown) SwellAndShrink();
}

void Skill_Type2::StartMove() {
  SkillControl::StartMove();
  if (!transImage) return;
  AimImage(*transImage);
  corner = WrapAngle(transImage->rotation);
  // Replaces the scale that AimImage has just set and keeps only its rotation. An angle of 180
  // takes flip1, 0 takes flip2, and 45 or 300 the default.
  transImage->scale = corner >= 90 && corner <= 270 ? flip1 : corner == 0 ? flip2 : v2Default;
}

void Skill_Type2::OnTriggerEnter(Box& other) {
  const bool hits = IsOpponent(other.node);
  if (hits) Hit(HitType::hit_0);
  if (hits || IsArenaEdge(other)) Despawn();
}

void Skill_Type_3::Init(HeroControl& a_Hero, HeroControl& a_target, Vec2 a_pos) {
  SkillControl::Init(a_Hero, a_target, a_pos);
  damage = CasterDamage(DamageState::skill_2);
  ScaleIn(typeScaleSkill);
  Reach(heldSize);
  // Has to follow the base Init, which switches the box off.
  box->SetEnabled(true);
  TurnTowardTarget();
}

void Skill_Type_3::StartMove() {
  SkillControl::StartMove();
  Reach(firedSize);
}

void Skill_Type_3::Reach(Vec2 size) {
  box->size = size;
  // Moves the centre by half the growth, so the rear edge stays at the hands. Going from 2 to 10
  // wide shifts it by 4, and a box from -1 to 1 then spans -1 to 9.
  box->offset = {(size.x - heldSize.x) / 2, 0};
}

void Skill_Type_3::OnTriggerEnter(Box& other) {
  if (IsOpponent(other.node)) Hit(HitType::hit_1);
  if (IsArenaEdge(other)) DespawnAfter(kLingers);
}

void FireBallSkill::Init(HeroControl& a_Hero, HeroControl& a_target, Vec2 a_pos) {
  SkillControl::Init(a_Hero, a_target, a_pos);
  // Whole-number division drops the remainder: a damage of 100 makes 11 a ball, 99 for all nine.
  damage = CasterDamage(DamageState::skill_3) / kFireBalls;
  ScaleIn(typeScaleSkill);
  TurnTowardTarget();
  fireBalls->ignoredBody = a_Hero.node;
  // The wait begins here and not at release, so time spent in the hands counts towards it.
  DespawnAfter(kFireBallsLast);
}

void FireBallSkill::StartMove() {
  SkillControl::StartMove();
  fireBalls->Play();
}

void FireBallSkill::OnParticleCollision(Node& other) {
  if (!_Hero) return;
  // On the caster's behalf, since the burst is back in its pool by then.
  CallAfter(_Hero, kBodyStaysSolid, [&caster = *_Hero] {
    // The target is looked up when the wait ends, and by then there may be none.
    if (caster.target) caster.target->_XBox->box->isTrigger = true;
  });
  if (IsOpponent(other)) Hit(HitType::hit_1);
}

void Skill_Delay::Init(HeroControl& a_Hero, HeroControl& a_target, Vec2 a_pos) {
  SkillControl::Init(a_Hero, a_target, a_pos);
  damage = CasterDamage(DamageState::skill_2);
  ScaleIn(typeScaleSkill);
  DespawnAfter(kLasts);
}

}  // namespace astrion

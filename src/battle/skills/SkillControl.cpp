#include "battle/skills/SkillControl.h"

#include "battle/fighter/AtkManager.h"
#include "battle/fighter/HeroControl.h"
#include "battle/fighter/HeroFxs.h"
#include "battle/fighter/Tags.h"
#include "battle/skills/Flare.h"
#include "engine/scene/Pool.h"
#include "engine/time/Jobs.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace astrion {
namespace {

// A target this near to the caster is beside the hands or behind them, and no guide to aim by.
constexpr float kPointBlank = 3;

}  // namespace

SkillControl& SkillControl::Spawn(Template skill) {
  return *Pool::Spawn(strPool::skill, skill).Get<SkillControl>();
}

void SkillControl::Awake() {
  box = node.Get<Box>();
  flares = node.GetAllInChildren<Flare>();
}

void SkillControl::Init(HeroControl& a_Hero, HeroControl& a_target, Vec2 a_pos) {
  _Hero = a_Hero;
  target = a_target;
  box->SetEnabled(false);
  box->body = a_Hero.node;  // so that it does not strike its own caster's shield
  a_Hero.HeroLookAtEnemy_Force();
  StopMove();
  node.position = a_pos;
  Aim();
  for (Flare* flare : flares) flare->Hold(a_Hero.heroFxs->glow);
}

void SkillControl::StartMove() {
  isMove = true;
  box->SetEnabled(true);
  Aim();
  // Hands that reach past the target let go at the target.
  node.position -= dir * std::max(0.f, Dot(node.position - target->Position(), dir));
  for (Flare* flare : flares) flare->Release();
}

void SkillControl::Despawn() {
  StopMove();
  if (_Hero && _Hero->tempSkill == this) _Hero->tempSkill = nullptr;
  Pool::Despawn(node);
}

void SkillControl::Aim() {
  const bool isPointBlank = Distance(_Hero->Position(), target->Position()) < kPointBlank;
  dir = Normalized(target->Position() - (isPointBlank ? _Hero->Position() : node.position));
  // Let go at the very middle of its target, it would otherwise hang there for ever.
  if (dir == Vec2{}) dir = Direction(_Hero->corner);
  if (trail) trail->rotation = AngleOf(dir);
}

int SkillControl::CasterDamage(DamageState skill) const { return _Hero->_Atk->ReturnDamageAtk(skill); }

void SkillControl::ScaleIn(TypeScaleSkill_1 type) {
  if (type == TypeScaleSkill_1::none) return;
  node.SetScale(0);
  if (type == TypeScaleSkill_1::scaleUpToDown) return SwellAndShrink();
  TweenScale(node, 1, 1).Unscaled();
}

void SkillControl::SwellAndShrink() {
  TweenScale(node, 1, 0.1f).Unscaled().OnComplete(this, [this] { TweenScale(node, 0.5f, 0.9f).Unscaled(); });
}

void SkillControl::AimImage(Node& image) {
  image.scale = Max(image.scale, -image.scale) * HeroControl::leftFaceGroundFlipX;
  image.rotation = _Hero->parentAnim->WorldRotation();
}

void SkillControl::TurnTowardTarget() { node.rotation = AngleOf(target->Position() - _Hero->Position()); }

void SkillControl::Fly() {
  if (isMove) node.position += dir * speed * Time::Delta();
}

void SkillControl::DespawnAfter(float seconds) {
  CallAfter(this, seconds, [this] { Despawn(); });
}

bool SkillControl::IsOpponent(const Node& other) const {
  return _Hero && other.tag == Tag_::Opposing(_Hero->heroType);
}

void SkillControl::Hit(HitType type) {
  if (_Hero->target) _Hero->target->GetHit(damage, type, true);
}

}  // namespace astrion

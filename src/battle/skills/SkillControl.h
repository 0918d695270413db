#pragma once

#include "engine/physics/Box.h"
#include "engine/scene/Template.h"

namespace astrion {

class Flare;
class HeroControl;
enum class DamageState;
enum class HitType;

// How a skill grows in its caster's hands.
enum class TypeScaleSkill_1 { scaleUp, scaleUpToDown, none };

// The visible, hitting part of a ranged skill. It lives in the skill pool: `Init` shows it in the caster's
// hands and `StartMove` lets it go.
class SkillControl : public Component {
 public:
  // Takes one out of the pool, ready for `Init`.
  static SkillControl& Spawn(Template skill);

  void Awake() override;
  virtual void Init(HeroControl& a_Hero, HeroControl& a_target, Vec2 a_pos);
  virtual void StartMove();
  void StopMove() { isMove = false; }
  // Also drops it from its caster's hands.
  void Despawn();

  Ref<Box> box;
  Ref<HeroControl> _Hero;
  Ref<HeroControl> target;
  Vec2 dir;
  int damage = 0;
  float speed = 45;
  bool isMove = false;
  // Optional: the part of the picture that is turned along `dir`.
  Ref<Node> trail;

 protected:
  int CasterDamage(DamageState skill) const;
  void ScaleIn(TypeScaleSkill_1 type);
  void SwellAndShrink();
  void AimImage(Node& image);
  void TurnTowardTarget();
  void Fly();
  void DespawnAfter(float seconds);
  bool IsOpponent(const Node& other) const;
  void Hit(HitType type);

 private:
  void Aim();

  std::vector<Flare*> flares;
};

}  // namespace astrion

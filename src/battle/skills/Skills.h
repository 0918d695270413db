#pragma once

#include "battle/skills/SkillControl.h"
#include "engine/gfx/Particles.h"

namespace astrion {

// A heavy projectile, which knocks its target back and flies on to the edge of the arena.
class Skill_Type1 : public SkillControl {
 public:
  void Init(HeroControl& a_Hero, HeroControl& a_target, Vec2 a_pos) override;
  void Update() override { Fly(); }
  void OnTriggerEnter(Box& other) override;

  TypeScaleSkill_1 typeScaleSkill = TypeScaleSkill_1::scaleUp;
  Ref<Node> transImage;  // optional
};

enum class TypeScaleSkill_2 { none, scaleUpToDown };

// A quick shot, spent by its first hit.
class Skill_Type2 : public SkillControl {
 public:
  void Awake() override;
  void Init(HeroControl& a_Hero, HeroControl& a_target, Vec2 a_pos) override;
  void StartMove() override;
  void Update() override { Fly(); }
  void OnTriggerEnter(Box& other) override;

  TypeScaleSkill_2 typeScaleSkill_2 = TypeScaleSkill_2::none;
  Ref<Node> transImage;  // optional
  float corner = 0;
  // The image's scale when it points leftward, dead level to the right, and otherwise.
  Vec2 flip1{1, -1}, flip2{-1, 1}, v2Default;
};

// A beam. It can hit from the moment it gathers in the hands, and reaches across the arena once let go.
class Skill_Type_3 : public SkillControl {
 public:
  static constexpr float kLingers = 0.7f;  // after touching the edge of the arena

  void Init(HeroControl& a_Hero, HeroControl& a_target, Vec2 a_pos) override;
  void StartMove() override;
  void OnTriggerEnter(Box& other) override;

  TypeScaleSkill_1 typeScaleSkill = TypeScaleSkill_1::scaleUp;
  Vec2 heldSize, firedSize;  // of its box

 private:
  void Reach(Vec2 size);
};

// A burst of particles that share the damage. They only strike a body that has been made solid.
class FireBallSkill : public SkillControl {
 public:
  static constexpr int kFireBalls = 9;

  void Init(HeroControl& a_Hero, HeroControl& a_target, Vec2 a_pos) override;
  void StartMove() override;
  void OnParticleCollision(Node& other) override;

  TypeScaleSkill_1 typeScaleSkill = TypeScaleSkill_1::scaleUp;
  Ref<Particles> fireBalls;
};

// A flash that hits nothing and ends by itself.
class Skill_Delay : public SkillControl {
 public:
  static constexpr float kLasts = 0.1f;

  void Init(HeroControl& a_Hero, HeroControl& a_target, Vec2 a_pos) override;

  TypeScaleSkill_1 typeScaleSkill = TypeScaleSkill_1::none;
};

}  // namespace astrion

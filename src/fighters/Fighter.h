#pragma once

#include <array>

#include "battle/fighter/HeroControl.h"
#include "engine/scene/Template.h"
#include "fighters/Releases.h"

namespace astrion {

// The body that every fighter shares: flying, the combo, skills, the dash, taking hits and dying.
// `PlayerFighter` and `EnemyFighter` add what depends on who is steering.
class Fighter : public HeroControl {
 public:
  struct Skill {
    SkillRelease release;
    Template prefSkill = {};
    Ref<Node> transSkill = {};  // where its object appears
  };

  std::array<Skill, kSkillSlotCount> skills;  // skills 2 to 5
  // The flash that goes before a two-step skill 2.
  Template delay_prefSkill_2;
  Ref<Node> delay_transSkill_2;
  Template prefHit;

  void Update() override;
  void OnEvent(const AnimEvent& event) override;

  void Intro() override { ChangeHeroState(HeroState::intro); }
  void Idle() override;
  void HeroMove(Vec2 direction) override;
  void Attack() override;
  void Skill_1_PowerDown() override { TryPowerUp(); }
  void Skill_1_PowerUp() override;
  void Skill_2() override { TrySkill(0, acceptSkill_2); }
  void Skill_3() override { TrySkill(1, acceptSkill_3); }
  void Skill_4() override { TrySkill(2, acceptSkill_4); }
  void Skill_5() override { TrySkill(3, acceptSkill_5); }
  void Skill_6_DefenceDown() override { TryDefend(); }
  void Skill_6_DefenceUp() override;
  void Skill_7_Dash() override;
  void GetHit(int damage, HitType hitType, bool isPlayAudio) override;
  void Die() override;

 protected:
  explicit Fighter(const Releases& releases);

  void State_Intro() override;
  void State_Idle() override;
  void State_MoveForward() override;
  void State_MoveBack() override;
  void State_Atk_1() override;
  void State_Atk_2() override;
  void State_Atk_3() override;
  void State_EndAtk() override;
  void State_ResumeAtk() override;
  void State_Hit_0() override;
  void State_Hit_1() override;
  void State_Hit_2() override;
  void State_Skill_1_Power() override;
  void State_Skill_2() override { BeginSkill(0); }
  void State_Skill_3() override { BeginSkill(1); }
  void State_Skill_4() override { BeginSkill(2); }
  void State_Skill_5() override { BeginSkill(3); }
  void State_Skill_6_Defence() override;
  void State_Skill_7_Dash() override;
  void State_Die() override;

  // Each tells whether the fighter is now in that state, its cost paid.
  bool TryPowerUp();
  bool TryDefend();

  // Where the two sides, and a few classes, differ.
  virtual void LandSwing(HitType hitType);
  virtual void OnSkillBegun() {}
  virtual void StrikeWithBody() {}
  virtual void OnSkillEnd() { Idle(); }
  virtual bool CanBeThrown() const { return true; }
  virtual void Recover(HitType /*from*/) { Idle(); }

  // Sends it flying, off the walls if need be, until it recovers.
  void KnockBack(Vec2 direction, HitType hitType);
  Vec2 TowardTarget() const { return Normalized(DirFromPlayerToEnemy()); }
  // A move of this length at the target, after which a dash on the move would back away from it.
  Vec2 AimAtTarget(float length);

  static constexpr float durationDash = 0.1f;
  static constexpr float distanceAtk = 1;  // the gap that a lunge leaves

 private:
  void CountTimeEndAtk();
  void CountTimeResumeAtk();
  void Lunge();
  Vec2 DashOffset();

  void TrySkill(std::size_t slot, bool accepted);
  void BeginSkill(std::size_t slot);
  void ChargeSkill(const Skill& skill);
  void DelaySkill2();
  void ReleaseSkill(std::size_t slot);
  SkillControl& SpawnSkill(Template skill, const Node& point);

  void Stagger(AnimState animation);
  void SpawnHit();

  float curTimeEndAtk = 0;     // the pause after a hit of the combo
  float curTimeResumeAtk = 0;  // the window for the next one
  Vec2 dirMove;                // the last direction asked for, which a dash follows
  DashState dashState = DashState::idle;
};

}  // namespace astrion

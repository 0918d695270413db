#pragma once

#include "battle/ai/BehaviourTree.h"
#include "battle/fighter/FighterEnums.h"
#include "engine/scene/Component.h"

namespace astrion {

class HeroControl;

// The opponent's mind. It pauses, asks its tree what to do, and then gives its fighter that command every
// step until it, or the fighter, calls a reset. It uses the same commands as the player's controls.
class AIController : public Component {
 public:
  // clang-format off
  enum class AI_State {
    none, attack,
    skill_1_power, skill_2, skill_3, skill_4, skill_5, skill_6_defence, skill_7_dash,
    moveBackToPower,
  };
  // clang-format on

  void Init(HeroControl* hero);
  void SetAcceptAction(bool value) { ai_acceptAction = value; }
  void AI_Update();

  // Both leave the fighter idle. The first pauses before the next choice.
  void AI_ResetAction();
  void AI_ResetAction_NotCoolDown();
  // Counts a missed swing or an escape. After two of them it tries something other than its fists.
  void SetCountFollow() { ++ai_CountFollow; }
  // The player has begun a skill: now and then it raises its guard.
  void EnemyCallWhenUseSkill();

  Ref<HeroControl> _Hero;
  AI_State ai_curState = AI_State::none;
  bool ai_acceptAction = false;  // the fighter's state leaves room for a command
  bool ai_action = false;        // a state is being carried out; false during the pause
  float ai_CurTime = 0;          // what is left of the pause
  int ai_CountFollow = 0;

 private:
  class TreeBuilder;

  void AI_Init();
  void Choose(AI_State state);
  void AI_CoolDownTime();
  void AI_Attack();
  void StepAttack();
  bool AI_CheckDistanceAtk() const;
  bool AI_Random_Action_DashWhenAttack();
  void AI_CoolDownTimeFollowEnemy();
  void StepPower();
  bool AI_CheckNearOrFarDistanceEnemyWhenPowering() const;
  void StepSkill(ManaOfSkill cost, void (HeroControl::*command)());
  void StepDefence();
  bool AI_CheckStopDefence() const { return !isDefenceSkill && !IsTargetInCombo(); }
  void AI_CoolDownTimeDefence();
  void StepRetreat();

  void Reset(float pause);
  void AI_ResetAction_Select_Attack();
  void AI_ResetAction_Select_DefenceSkill();
  void DropAction();

  bool IsTargetInCombo() const;
  bool CanPay(ManaOfSkill skill) const;
  bool IsReady(CoolDownState skill) const;

  // The reach of a first swing: longer when the target is coming to meet it.
  static constexpr float ai_minDistanceAtkNear = 2.5f, ai_minDistanceAtkFar = 4;

  BT_Branch root;
  AI_State ai_randomCaseState = AI_State::none;  // the last draw; it outlasts an evaluation
  float ai_curTimeDefence = 0;
  float ai_curTimeFollowEnemy = 0;
  float ai_curTimeMoveBackToPower = 0;
  bool isDefenceSkill = false;  // guarding against a skill, and so for the full time
  bool isAttacked = false;      // the combo has begun
  bool isRandomDash = false;    // this approach has had its one chance of a dash
};

}  // namespace astrion

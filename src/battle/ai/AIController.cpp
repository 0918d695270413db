/*
 * Turns a fighter's choices into commands, one state at a time. AI_Update first runs down a pause,
 * then has the tree evaluated once, which leaves its choice in ai_curState; from the next update
 * on, AI_Attack repeats that state's command. A reset, called here or by the fighter, ends the
 * state and leads back to the pause, while some states pass straight on to another. Init has to
 * come first, because the updates use both the fighter and the tree.
 */
#include "battle/ai/AIController.h"

#include "battle/fighter/CoolDownSkillManager.h"
#include "battle/fighter/HeroControl.h"
#include "battle/fighter/ManaManager.h"
#include "battle/match/GameManager.h"
#include "engine/base/Random.h"
#include "engine/time/Time.h"

namespace astrion {
namespace {

constexpr float kGuardSeconds = 1.5f;

}  // namespace

void AIController::Init(HeroControl* hero) {
  _Hero = hero;
  AI_Init();
}

void AIController::AI_Update() {
  if (_Hero->_Game->gameState != StoryModeState::playing || _Hero->isDead || _Hero->target->isDead) return;
  if (ai_acceptAction && IsEnabled()) AI_CoolDownTime();
}

void AIController::AI_CoolDownTime() {
  if (ai_action) {
    AI_Attack();
  } else if (ai_CurTime > 0) {
    ai_CurTime -= Time::Delta();
  } else {
    ai_action = true;
    root->Evaluate();
  }
}

// Starts the timer that a state runs on. A state set by writing ai_curState directly keeps
// whatever its timer had left.
void AIController::Choose(AI_State state) {
  ai_curState = state;
  if (state == AI_State::attack) ai_curTimeFollowEnemy = static_cast<float>(Random::Range(3, 5));
  if (state == AI_State::skill_6_defence) ai_curTimeDefence = kGuardSeconds;
  if (state == AI_State::moveBackToPower) ai_curTimeMoveBackToPower = Random::Range(1.f, 1.5f);
}

void AIController::AI_Attack() {
  switch (ai_curState) {
    case AI_State::none: return AI_ResetAction();
    case AI_State::attack: return StepAttack();
    case AI_State::skill_1_power: return StepPower();
    case AI_State::skill_2: return StepSkill(ManaOfSkill::skill_2, &HeroControl::Skill_2);
    case AI_State::skill_3: return StepSkill(ManaOfSkill::skill_3, &HeroControl::Skill_3);
    case AI_State::skill_4: return StepSkill(ManaOfSkill::skill_4, &HeroControl::Skill_4);
    case AI_State::skill_5: return StepSkill(ManaOfSkill::skill_5, &HeroControl::Skill_5);
    case AI_State::skill_6_defence: return StepDefence();
    case AI_State::moveBackToPower: return StepRetreat();
    case AI_State::skill_7_dash:
      _Hero->Skill_7_Dash();
      isRandomDash = true;
      return Choose(AI_State::attack);
  }
}

void AIController::StepAttack() {
  // Stays set once the target has been in reach, so the combo goes on even if the target slips
  // away, until a reset clears it.
  if (AI_CheckDistanceAtk()) isAttacked = true;

  if (isAttacked) {
    _Hero->Attack();
  } else if (!isRandomDash && AI_Random_Action_DashWhenAttack()) {
    _Hero->Skill_7_Dash();
  } else {
    _Hero->HeroMove(Normalized(_Hero->DirFromPlayerToEnemy()));
    AI_CoolDownTimeFollowEnemy();
  }
}

// At a distance of 3, a target moving forward is struck at, since 3 is within 4, but one standing
// still is approached further.
bool AIController::AI_CheckDistanceAtk() const {
  const bool isMet = _Hero->target->heroState == HeroState::moveForward;
  return _Hero->DistanceToEnemy() <= (isMet ? ai_minDistanceAtkFar : ai_minDistanceAtkNear);
}

// Only from where a dash ends just in front of the target.
bool AIController::AI_Random_Action_DashWhenAttack() {
  const float distance = _Hero->DistanceToEnemy();
  if (distance <= 5.5f || distance > 6.5f) return false;
  // The chance is spent before the mana and the draw are looked at. Otherwise the draw would be
  // repeated every update in this band, and a dash would become far likelier than 400 in 1000.
  isRandomDash = true;
  return CanPay(ManaOfSkill::skill_7_Dash) && Random::Range(0, 1000) < 400;
}

// Running out of time does not end the chase by itself: it goes on until the target is also moving
// back, and that counts as a miss.
void AIController::AI_CoolDownTimeFollowEnemy() {
  if (ai_curTimeFollowEnemy > 0) {
    ai_curTimeFollowEnemy -= Time::Delta();
  } else if (_Hero->target->heroState == HeroState::moveBack) {
    SetCountFollow();
    AI_ResetAction_NotCoolDown();
  }
}

void AIController::StepPower() {
  _Hero->Skill_1_PowerUpdating();
  if (AI_CheckNearOrFarDistanceEnemyWhenPowering()) AI_ResetAction_Select_Attack();
}

bool AIController::AI_CheckNearOrFarDistanceEnemyWhenPowering() const {
  return _Hero->DistanceToEnemy() <= 7 || _Hero->DistanceToEnemy_X() >= 32 ||
         _Hero->DistanceToEnemy_Y() >= 17;
}

// The fighter calls the reset when the skill is over. One that was thrown out of its skill comes back here,
// perhaps without the mana for a second try.
void AIController::StepSkill(ManaOfSkill cost, void (HeroControl::*command)()) {
  if (!CanPay(cost)) return AI_ResetAction_NotCoolDown();
  (*_Hero.*command)();
}

// A guard against blows ends with the target's combo and has the tree asked again without a pause.
// One that lasts its full time goes over to an attack. Either way the cooldown starts.
void AIController::StepDefence() {
  _Hero->Skill_6_DefenceUpdating();
  if (!AI_CheckStopDefence()) return AI_CoolDownTimeDefence();
  AI_ResetAction_NotCoolDown();
  _Hero->_CoolDown->UpdateUI_StartCoolDown(CoolDownState::skill_6_Defence);
}

void AIController::AI_CoolDownTimeDefence() {
  if (ai_curTimeDefence >= 0) {
    ai_curTimeDefence -= Time::Delta();
  } else {
    _Hero->_CoolDown->UpdateUI_StartCoolDown(CoolDownState::skill_6_Defence);
    AI_ResetAction_Select_Attack();
  }
}

void AIController::StepRetreat() {
  if (ai_curTimeMoveBackToPower > 0) {
    ai_curTimeMoveBackToPower -= Time::Delta();
  } else {
    ai_curState = AI_State::skill_1_power;
  }
  _Hero->HeroMove(Normalized(_Hero->DirFromEnemyToPlayer()));
}

void AIController::EnemyCallWhenUseSkill() {
  using enum AI_State;
  // A combo under way or another chosen state is not broken off; only waiting, approaching and
  // charging are.
  if (isAttacked || (ai_curState != none && ai_curState != attack && ai_curState != skill_1_power)) return;
  if (Random::Range(0, 1000) > 250) return;
  if (CanPay(ManaOfSkill::skill_6_Defence) && IsReady(CoolDownState::skill_6_Defence)) {
    AI_ResetAction_Select_DefenceSkill();
  }
}

void AIController::AI_ResetAction() { Reset(Random::Range(0.7f, 1.5f)); }
void AIController::AI_ResetAction_NotCoolDown() { Reset(0); }

void AIController::Reset(float pause) {
  ai_curState = AI_State::none;
  ai_action = false;
  ai_CurTime = pause;
  DropAction();
}

// Leaves ai_action set, so the attack follows without a pause or a new choice.
void AIController::AI_ResetAction_Select_Attack() {
  DropAction();
  ai_curState = AI_State::attack;
}

void AIController::AI_ResetAction_Select_DefenceSkill() {
  DropAction();
  // Set after DropAction, which clears it.
  isDefenceSkill = true;
  Choose(AI_State::skill_6_defence);
}

void AIController::DropAction() {
  isAttacked = isRandomDash = isDefenceSkill = false;
  _Hero->Idle();
}

bool AIController::IsTargetInCombo() const {
  using enum HeroState;
  return _Hero->target->IsInAny(atk_1, atk_2, atk_3, endAtk, resumeAtk);
}

bool AIController::CanPay(ManaOfSkill skill) const { return _Hero->_Mana->CheckEnoughMana_AI(skill); }
bool AIController::IsReady(CoolDownState skill) const {
  return !_Hero->_CoolDown->CheckIsCoolDownSkill(skill);
}

}  // namespace astrion

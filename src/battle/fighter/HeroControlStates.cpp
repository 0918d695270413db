/*
 * Decides what a fighter may do in each state and runs the hook for entering it. ChangeHeroState
 * first ends this fighter's own close-up, then writes the state and the accept flags from one row
 * of the table. The hook is called last, so it sees the new state complete and may itself move on
 * to another one without being overwritten.
 */
#include "battle/ai/AIController.h"
#include "battle/fighter/AnimManager.h"
#include "battle/fighter/AudioHeroManager.h"
#include "battle/fighter/HeroControl.h"

namespace astrion {
namespace {

// What a state leaves room for.
enum Accept : unsigned {
  kAtk = 1 << 0,
  kEndAtk = 1 << 1,
  kResumeAtk = 1 << 2,
  kMove = 1 << 3,
  kPower = 1 << 4,
  kSkills = 1 << 5,
  kDefence = 1 << 6,
  kDash = 1 << 7,
  kLook = 1 << 8,
  // Leaves acceptLookAtTarget as it stands, so atk_2 and atk_3 inherit it: on when they follow
  // atk_1, off when they follow the EndAtk or ResumeAtk row.
  kLookAsBefore = 1 << 9,
  kAI = 1 << 10,
};

constexpr unsigned kAnySkill = kPower | kSkills | kDefence | kDash;
constexpr unsigned kFree = kAtk | kMove | kAnySkill | kLook | kAI;

}  // namespace

void HeroControl::ChangeHeroState(HeroState state) {
  struct Row {
    void (HeroControl::*enter)();
    unsigned accepts;
  };
  // Rows are looked up by the state's index, so they must stand in the order of HeroState. The
  // assertion below checks their number, not their order.
  static constexpr Row kStates[] = {
      {&HeroControl::State_Intro, kLook},
      {&HeroControl::State_Idle, kFree},
      {&HeroControl::State_MoveForward, kFree},
      {&HeroControl::State_MoveBack, kFree},
      {&HeroControl::State_Atk_1, kLook},
      {&HeroControl::State_Atk_2, kLookAsBefore},
      {&HeroControl::State_Atk_3, kLookAsBefore},
      {&HeroControl::State_EndAtk, kEndAtk | kAnySkill | kAI},
      {&HeroControl::State_ResumeAtk, kAtk | kResumeAtk | kAnySkill | kAI},
      {&HeroControl::State_Hit_0, kLook},
      {&HeroControl::State_Hit_1, kLook},
      {&HeroControl::State_Hit_2, kLook},
      {&HeroControl::State_Skill_1_Power, kPower | kLook | kAI},
      {&HeroControl::State_Skill_2, kLook},
      {&HeroControl::State_Skill_3, kLook},
      {&HeroControl::State_Skill_4, kLook},
      {&HeroControl::State_Skill_5, kLook},
      {&HeroControl::State_Skill_6_Defence, kDefence | kLook | kAI},
      {&HeroControl::State_Skill_7_Dash, kMove | kLook},
      {&HeroControl::State_Die, 0},
  };
  static_assert(std::size(kStates) == IndexOf(HeroState::die) + 1);

  // The event that would end its close-up goes with the animation.
  if (_Anim->anim->unscaledTime) EndSlowMotion();

  const auto [enter, accepts] = kStates[IndexOf(state)];
  heroState = state;
  acceptAtk = accepts & kAtk;
  acceptEndAtk = accepts & kEndAtk;
  acceptResumeAtk = accepts & kResumeAtk;
  acceptMove = accepts & kMove;
  acceptSkill_1_Power = accepts & kPower;
  acceptSkill_2 = acceptSkill_3 = acceptSkill_4 = acceptSkill_5 = accepts & kSkills;
  acceptSkill_6_Defence = accepts & kDefence;
  acceptSkill_7_Dash = accepts & kDash;
  if (!(accepts & kLookAsBefore)) acceptLookAtTarget = accepts & kLook;
  _AI->SetAcceptAction(accepts & kAI);
  // Set before the hook runs, so whatever that calls already finds the fighter dead.
  if (state == HeroState::die) isDead = true;
  (this->*enter)();
}

void HeroControl::ChangePosState(PosState state) {
  posState = state;
  if (state == PosState::sky) isSky = true;
}

DashState HeroControl::ReturnDashState() const {
  // An idle fighter at a wall, such as one at x = 28 in the default box, falls through and gets
  // moveBack, as do states other than idle and moveForward.
  if (heroState == HeroState::idle && WallReached() == WallState::none) return DashState::idle;
  return heroState == HeroState::moveForward ? DashState::moveForward : DashState::moveBack;
}

void HeroControl::State_Skill_7_Dash() { _Audio->PlayAudioBlink(); }

}  // namespace astrion

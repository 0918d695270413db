/*
 * Puts the player's limits on the base fighter's guard. A press that succeeds starts a timer,
 * Update runs it down, and its end goes through the same Skill_6_DefenceUp as letting go of the
 * button. The rest warns the target's AI of a skill and passes items on to the health and mana
 * managers.
 */
#include "fighters/players/PlayerFighter.h"

#include "battle/ai/AIController.h"
#include "battle/fighter/CoolDownSkillManager.h"
#include "battle/fighter/HPManager.h"
#include "battle/fighter/HeroFxs.h"
#include "battle/fighter/ManaManager.h"
#include "engine/time/Time.h"

namespace astrion {
namespace {

constexpr float maxTimeSkill6_Defence = 2;

}  // namespace

void PlayerFighter::Update() {
  Fighter::Update();
  _CoolDown->CoolDownSkill();
  CoolDownTimeSkill6_Defence();
}

void PlayerFighter::Intro() {
  HeroLookAtEnemy();
  Fighter::Intro();
}

void PlayerFighter::StartFight() {
  Fighter::StartFight();
  Idle();
}

// The first swing drops any aura or shield that is still up; the opponent's stay.
void PlayerFighter::State_Atk_1() {
  Fighter::State_Atk_1();
  heroFxs->HideAllFx();
}

void PlayerFighter::OnSkillBegun() { target->_AI->EnemyCallWhenUseSkill(); }

void PlayerFighter::Skill_6_DefenceDown() {
  if (!TryDefend()) return;
  isButtonDownDefence = true;
  curTimeSkill6_Defence = maxTimeSkill6_Defence;
}

void PlayerFighter::Skill_6_DefenceUpdating() {
  if (!acceptSkill_6_Defence) return;
  const bool mayGuard =
      isButtonDownDefence && !_CoolDown->CheckIsCoolDownSkill(CoolDownState::skill_6_Defence);
  // When the timer runs out, isButtonDownDefence is cleared, so a button still held does not raise
  // the guard again; that takes a new press.
  if (!mayGuard || !TryDefend()) Idle();
}

void PlayerFighter::Skill_6_DefenceUp() {
  if (!CheckIsDef()) return;
  isButtonDownDefence = false;
  Idle();
  // The cooldown starts as the guard ends, so time spent guarding does not count towards it.
  _CoolDown->UpdateUI_StartCoolDown(CoolDownState::skill_6_Defence);
}

void PlayerFighter::CoolDownTimeSkill6_Defence() {
  // Once below zero the timer stays there until the next guard, so this call repeats on each
  // Update. The CheckIsDef test in Skill_6_DefenceUp makes it do nothing outside a guard.
  if (curTimeSkill6_Defence < 0) return Skill_6_DefenceUp();
  curTimeSkill6_Defence -= Time::Delta();
}

void PlayerFighter::BuffHP_ByHPItem() { _HP->BuffHP_ByHPItem(); }
void PlayerFighter::BuffMana_ByManaItem() { _Mana->BuffMana_ByManaItem(); }

void PlayerFighter::BuffManaAndHP_BeanItem() {
  _HP->BuffHP_ByBeanItem();
  _Mana->BuffMana_ByBeanItem();
}

}  // namespace astrion

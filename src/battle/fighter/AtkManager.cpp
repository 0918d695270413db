/*
 * Works out a fighter's attack and skill damage from the player's or the enemy's rules, and hands
 * out the stored numbers blow by blow. They stay as they are until `GetAtk` runs again, so a later
 * change of `maxMana` does not reach them by itself.
 */
#include "battle/fighter/AtkManager.h"

#include "battle/fighter/HeroControl.h"
#include "battle/fighter/ManaManager.h"
#include "core/flow/Controller.h"
#include "core/rules/Calculator.h"

namespace astrion {
namespace {

// Each skill's damage as a share of the caster's maximum mana.
constexpr std::array<float, kManaSkillCount> percentDamageSkill{0, 1.1f, 1.4f, 0.4f, 0.65f, 0, 0};

}  // namespace

void AtkManager::Init(HeroControl* hero) {
  _Hero = hero;
  GetAtk();
}

void AtkManager::GetAtk() {
  const int id = _Hero->idHero;
  const float mana = _Hero->_Mana->maxMana;
  if (_Hero->CheckIsPlayer()) {
    atk = Calculator::ReturnAttack_Player_InGame(id);
    damageSkill = Calculator::ReturnDamageSkill_Player_InGame(id, percentDamageSkill, mana);
  } else {
    const Controller& battle = *Controller::instance;
    atk = Calculator::ReturnAttack_Enemy(battle.modeStateSelected, id, battle.levelGameSelected);
    damageSkill = Calculator::ReturnDamageSkill_Enemy(battle.modeStateSelected, id, percentDamageSkill, mana);
  }
}

int AtkManager::ReturnDamageAtk(DamageState state) const {
  // `skill_2` is 1 in both `DamageState` and `ManaOfSkill`, so the index needs no shift.
  return state == DamageState::normalAttack ? atk : damageSkill.at(IndexOf(state));
}

}  // namespace astrion

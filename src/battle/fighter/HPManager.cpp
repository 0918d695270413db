/*
 * Keeps a fighter's health: fills it from the rules, takes damage, and heals by a share of the
 * maximum. Damage and healing end in a redrawn bar, and damage that leaves nothing calls the
 * fighter's Die after that.
 */
#include "battle/fighter/HPManager.h"

#include "battle/fighter/HeroControl.h"
#include "battle/hud/GameOutput.h"
#include "core/flow/Controller.h"
#include "core/rules/Calculator.h"

namespace astrion {

void HPManager::GetHP() {
  const Controller& battle = *Controller::instance;
  curHP = maxHP = _Hero->CheckIsPlayer() ? Calculator::ReturnHP_Player_ShowUI(_Hero->idHero)
                                         : Calculator::ReturnHP_Enemy(battle.modeStateSelected, _Hero->idHero,
                                                                      battle.levelGameSelected);
}

void HPManager::SubHP(int damage) {
  if (isImmortal) return;
  curHP -= damage;
  ShowBar();
  if (curHP <= 0) _Hero->Die();
}

void HPManager::BuffHP_ByHPItem() { Heal(maxHP / 2); }
void HPManager::BuffHP_ByBeanItem() { Heal(static_cast<int>(static_cast<float>(maxHP) * 0.7f)); }

void HPManager::Heal(int amount) {
  // Capping before adding keeps the sum from passing maxHP: at 80 of 100, a heal of 50 gives
  // min(80, 50) + 50 = 100.
  curHP = std::min(curHP, maxHP - amount) + amount;
  ShowBar();
}

void HPManager::ShowBar() {
  _Hero->_Output->UppdateHPBar(_Hero->heroType, static_cast<float>(curHP) / static_cast<float>(maxHP));
}

}  // namespace astrion

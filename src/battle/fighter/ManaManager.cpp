/*
 * Works out a fighter's maximum mana and turns percentages into amounts of it, then tracks gains
 * and payments. Both go through UpdateMana, which caps the total, redraws the bar and, for the
 * player, updates which buttons lack mana.
 */
#include "battle/fighter/ManaManager.h"

#include "battle/fighter/HeroControl.h"
#include "battle/hud/GameOutput.h"
#include "battle/popups/PopupPause.h"
#include "core/flow/Controller.h"
#include "core/rules/Calculator.h"
#include "engine/time/Time.h"

namespace astrion {
namespace {

// Percent of the maximum; the defence's is for a second.
constexpr std::array<float, kManaSkillCount> kCosts{0, 15, 20, 5, 10, 5, 0};
constexpr std::array kComboGains{0.025f, 0.025f, 0.05f};
constexpr int kFullStreak = 5;

}  // namespace

void ManaManager::Init(HeroControl* hero) {
  _Hero = hero;
  GetMana();
}

void ManaManager::GetMana() {
  const Controller& battle = *Controller::instance;
  addManaFromAtk = kComboGains;
  if (_Hero->CheckIsPlayer()) {
    maxMana = static_cast<float>(Calculator::ReturnMana_Player_ShowUI(_Hero->idHero));
    Calculator::ReturnAddManaFromAttack_Player_InGame(maxMana, addManaFromAtk);
  } else {
    maxMana = static_cast<float>(
        Calculator::ReturnMana_Enemy(battle.modeStateSelected, _Hero->idHero, battle.levelGameSelected));
    Calculator::ReturnAddManaFromAttack_Enemy(maxMana, addManaFromAtk);
  }

  // At exactly 5 wins in countWinSteak the player starts full and powers up at 15 percent a
  // second, instead of half full at 9.
  const bool isOnFullStreak = _Hero->CheckIsPlayer() && battle.countWinSteak == kFullStreak;
  manaBuffWhenPower = isOnFullStreak ? 15 : 9;
  curMana = isOnFullStreak ? maxMana : maxMana * 0.5f;

  // By the ordinary step, since a fighter may be set up while time stands still.
  curManaBuff = Time::kStep * (manaBuffWhenPower * maxMana / 100);
  for (std::size_t skill = 0; skill < kCosts.size(); ++skill) {
    // With a maximum of 200, a cost of 15 percent becomes 15 * 200 / 100 = 30.
    subManaOfSkill[skill] = kCosts[skill] * maxMana / 100;
  }
  subManaOfSkill[IndexOf(ManaOfSkill::skill_6_Defence)] *= Time::kStep;
  // Adding 0 leaves the mana alone but sends the new figures to the bar and the buttons.
  UpdateMana(0);
}

void ManaManager::UpdateMana(float value) {
  // Only the top is capped. Payments stay at or above 0 because CheckEnoughManaOfSkill refuses a
  // cost greater than curMana.
  curMana = std::min(curMana + value, maxMana);
  _Hero->_Output->UpdateManaUI(_Hero->heroType, Fraction());
  if (!_Hero->CheckIsPlayer()) return;
  // A cost equal to curMana keeps its button on, in agreement with CheckEnoughMana_AI.
  std::ranges::transform(subManaOfSkill, disableButtons.begin(), [&](float cost) { return curMana < cost; });
  _Hero->_Output->UpdateButtons(disableButtons);
}

bool ManaManager::CheckEnoughManaOfSkill(ManaOfSkill skill) {
  if (!CheckEnoughMana_AI(skill)) return false;
  UpdateMana(-subManaOfSkill[IndexOf(skill)]);
  return true;
}

void ManaManager::AddManaPercentFromAtk() {
  // States other than atk_1 and atk_2 get the third gain, so the call has to come while the blow's
  // own state still holds.
  UpdateMana(addManaFromAtk[_Hero->CheckIsAtk_1() ? 0 : _Hero->CheckIsAtk_2() ? 1 : 2]);
}

void ManaManager::PowerUpdating() {
  if (!PopupPause::instance) UpdateMana(curManaBuff);
}

void ManaManager::BuffManaRevival() {
  disableButtons.fill(false);
  _Hero->_Output->UpdateButtons(disableButtons);
}

}  // namespace astrion

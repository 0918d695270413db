/*
 * Counts down a fighter's cool-downs, one slot for each `CoolDownState`. Both sides keep the same
 * timers and flags, but only the player's reach the HUD. `Init` must come first, as it loads the
 * lengths and clears every slot.
 */
#include "battle/fighter/CoolDownSkillManager.h"

#include "battle/fighter/HeroControl.h"
#include "battle/hud/GameOutput.h"
#include "core/progress/DataManager.h"
#include "engine/time/Time.h"

namespace astrion {

void CoolDownSkillManager::Init(HeroControl* hero) {
  _Hero = hero;
  GetTimeCoolDown();
}

void CoolDownSkillManager::GetTimeCoolDown() {
  const DataManager& data = *DataManager::instance;
  const std::vector<float>& lengths = _Hero->CheckIsPlayer()
                                          ? data.heroData.lstHero.at(_Hero->idHero).lstTimeCoolDownSkill
                                          : data.enemyData.lstEnemy.at(_Hero->idHero).lstTimeCoolDownSkill;
  // `at` throws when the data lists fewer than `kCoolDownCount` lengths.
  for (int slot = 0; slot < kCoolDownCount; ++slot) maxTimeCoolDownSkill[slot] = lengths.at(slot);
  curTimeCoolDownSkill = {};
  curTimesUpdateCoolDown = {};
  isCoolDownSkill = {};
  if (_Hero->CheckIsPlayer()) _Hero->_Output->ResetCoolDownSkill();
}

void CoolDownSkillManager::UpdateUI_StartCoolDown(CoolDownState state) {
  const int slot = static_cast<int>(state);
  isCoolDownSkill[slot] = true;
  curTimeCoolDownSkill[slot] = maxTimeCoolDownSkill[slot];
  if (_Hero->CheckIsPlayer()) _Hero->_Output->StartCoolDownSkill(slot, curTimeCoolDownSkill[slot], 1);
}

void CoolDownSkillManager::CoolDownSkill() {
  for (int slot = 0; slot < kCoolDownCount; ++slot) {
    if (!isCoolDownSkill[slot]) continue;
    // The check comes before the subtraction, so a slot is freed one step after its time runs out.
    // A length of 0 ends here on the first step and never reaches the division in
    // `UpdateUI_CoolDown`.
    if (curTimeCoolDownSkill[slot] <= 0) {
      isCoolDownSkill[slot] = false;
      UpdateUI_EndCoolDown(slot);
      continue;
    }
    curTimeCoolDownSkill[slot] -= Time::Delta();
    // Five steps are counted without a refresh, and the sixth makes the count 6, refreshes the
    // overlay and starts again from 0.
    if (++curTimesUpdateCoolDown[slot] > maxTimesUpdateCoolDown) {
      curTimesUpdateCoolDown[slot] = 0;
      UpdateUI_CoolDown(slot);
    }
  }
}

void CoolDownSkillManager::UpdateUI_CoolDown(int slot) {
  if (!_Hero->CheckIsPlayer()) return;
  const float left = curTimeCoolDownSkill[slot];
  // The last value is the share still to go: 3 seconds left of 12 give 0.25.
  _Hero->_Output->CoolDownSkill(slot, left, left / maxTimeCoolDownSkill[slot]);
}

void CoolDownSkillManager::UpdateUI_EndCoolDown(int slot) {
  if (_Hero->CheckIsPlayer()) _Hero->_Output->EndCoolDownSkill(slot);
}

}  // namespace astrion

/*
 * Turns the target's box solid before the base class begins skill 3, not after.
 */
#include "fighters/players/Heroes.h"

#include "battle/fighter/HitBoxes.h"

namespace astrion {

void PlayerQuarnVyr1::State_Skill_3() {
  target->_XBox->box->isTrigger = false;
  PlayerFighter::State_Skill_3();
}

}  // namespace astrion

#pragma once

#include <string>

#include "engine/gfx/Sprite.h"

namespace astrion {

// What every view of a hero or of the party draws alike.
Sprite HeroAvatar(int idHero);
Sprite EnemyAvatar(int idEnemy);
Sprite EmptySlotAvatar();
// "P1" for slot 0.
std::string SlotName(int slot);
std::string LevelCaption(int level);

}  // namespace astrion

/*
 * Supplies the pictures and captions shared by the hero views, finding an avatar through the
 * product id in the hero's or enemy's row.
 */
#include "meta/heroes/HeroViews.h"

#include "core/progress/DataManager.h"
#include "core/tables/Strings.h"
#include "meta/rewards/ItemReward.h"

namespace astrion {

Sprite HeroAvatar(int idHero) { return ProductPicture(DataManager::instance->HeroRow(idHero).idProduct); }
Sprite EnemyAvatar(int idEnemy) { return ProductPicture(DataManager::instance->EnemyRow(idEnemy).idProduct); }
Sprite EmptySlotAvatar() { return Sprite::Load("ui/elip_avt"); }

std::string SlotName(int slot) { return strs::strPlayerID + std::to_string(slot + 1); }
// Prints the level as given, unlike SlotName, which adds one to a zero-based slot.
std::string LevelCaption(int level) { return strs::level + std::to_string(level); }

}  // namespace astrion

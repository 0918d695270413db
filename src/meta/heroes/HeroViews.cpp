#include "meta/heroes/HeroViews.h"

#include "core/progress/DataManager.h"
#include "core/tables/Strings.h"

namespace astrion {
namespace {

Sprite AvatarOf(const Struct_Json::Fighter_Base& row) {
  return Sprite::Load(DataManager::instance->ProductRow(row.idProduct).uiPath);
}

}  // namespace

Sprite HeroAvatar(int idHero) { return AvatarOf(DataManager::instance->HeroRow(idHero)); }
Sprite EnemyAvatar(int idEnemy) { return AvatarOf(DataManager::instance->EnemyRow(idEnemy)); }
Sprite EmptySlotAvatar() { return Sprite::Load("ui/elip_avt"); }

std::string SlotName(int slot) { return strs::strPlayerID + std::to_string(slot + 1); }
std::string LevelCaption(int level) { return strs::level + std::to_string(level); }

}  // namespace astrion

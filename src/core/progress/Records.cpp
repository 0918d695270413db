/*
 * Builds the records whose lists take their length from the game's tables, and picks a story
 * level's entry by difficulty. The `New` functions size each list to its table, so the tables must
 * be filled before they are called.
 */
#include "core/progress/Records.h"

namespace astrion::Struct_Json {
namespace {

// Pointers to members, in the order of `ModeState`, let both the const and the non-const operator
// share one lookup.
constexpr PerMode<TypeModeInfo LevelStoryModeInfo::*> kByDifficulty{
    {&LevelStoryModeInfo::easy, &LevelStoryModeInfo::normal, &LevelStoryModeInfo::hard}};

}  // namespace

TypeModeInfo& LevelStoryModeInfo::operator[](ModeState mode) { return this->*kByDifficulty[mode]; }
const TypeModeInfo& LevelStoryModeInfo::operator[](ModeState mode) const {
  return this->*kByDifficulty[mode];
}

GameData GameData::New(const HeroData_Base& heroes) {
  GameData record;
  for (const Hero_Base& row : heroes.lstHero) record.lstHero.push_back({row.id, row.name});
  return record;
}

StoryModeInfo StoryModeInfo::New(const StoryModeData& story) {
  return {std::vector<LevelStoryModeInfo>(story.lstLevel.size())};
}

Quest Quest::New() {
  Quest record;
  record.dailyQuests_Parent.resize(Data::quest_DailyQuest.size());
  record.achievements_Parent.resize(Data::quest_Achievements.size());
  // Indexes the list just resized, so the resize has to come first.
  record.achievements_Parent[AchievementId::summonHero].curNumber = 1;  // the starting hero counts
  return record;
}

X2PackAfterBuy X2PackAfterBuy::New() {
  return {.gold = std::vector<bool>(Data::iap_ShopGold.size()),
          .item = std::vector<bool>(Data::iap_ShopItem.size()),
          .gem = std::vector<bool>(Data::iap_ShopGem.size())};
}

TowerModeInfo TowerModeInfo::New(const EnemyData_Base& enemies) {
  TowerModeInfo record;
  // Levels count from one: the row with id 0 becomes level 1.
  for (const Enemy_Base& row : enemies.lstEnemy) record.lstLevelTowerMode.push_back({row.id + 1});
  return record;
}

}  // namespace astrion::Struct_Json

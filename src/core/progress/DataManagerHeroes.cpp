/*
 * Keeps the heroes' unlocks, levels and party slots in gameData, and the derived upgrade prices
 * and stats in tempUpgradeHero. Changes to gameData are stored at once, while the derived values
 * are only held in memory and must be worked out again after a level changes. Unlocks and
 * level-ups also feed the quest counters. A party slot holds a hero id from 0 up, or a negative
 * mark for empty or locked.
 */
#include <algorithm>

#include "core/glue/AnalyticManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/RecordStore.h"
#include "core/rules/Calculator.h"
#include "core/rules/Saturate.h"

namespace astrion {

using RecordStore::Store;

namespace {

bool HoldsHero(int slot) { return slot >= 0; }

}  // namespace

void DataManager::UnlockHero(int idHero) {
  gameData.lstHero.at(idHero).unlocked = true;
  Store(&gameData);
  SetQuest_UnlockHero();
}

void DataManager::UnLockAllHero() {
  for (Struct_Json::Hero& hero : gameData.lstHero) {
    hero.unlocked = true;
    SetQuest_UnlockHero();
  }
  // One write after the loop covers all the heroes, since they sit in the same record.
  Store(&gameData);
}

bool DataManager::CheckHeroUnlocked(int idHero) const { return gameData.lstHero.at(idHero).unlocked; }

bool DataManager::SetVideoWatchedForUnlockHero(int idHero) {
  int& watched = gameData.lstHero.at(idHero).numberVideoWatchedForUnlockHero;
  AddToCount(watched, 1);
  Store(&gameData);
  // True means that enough videos have been watched. The hero is not unlocked here, so the caller
  // still has to do that.
  if (watched < HeroRow(idHero).maxVideoForUnlockHero) return false;
  AnalyticManager::LogBehaviour(Config::EVENT_BUY_HERO_IAP);
  return true;
}

void DataManager::SetHeroLevelUp(int idHero) {
  int& level = gameData.lstHero.at(idHero).level;
  AddToCount(level, 1, Data::maxHeroLevel);
  Store(&gameData);
  // level is a reference into the record, so the three goals are tested against the level just
  // reached, not the one before.
  SetQuest_HeroLvUp_1Hero(level);
  SetQuest_HeroLvUp_2Hero(level);
  SetQuest_HeroLvUp_5Hero(level);
  SetQuest_UpgradeHero();
}

void DataManager::SetTempUpgradeHero_Gold_Gem_UpdatePrice(int idHero) {
  const auto [gold, gems] = Calculator::ReturnPriceUpgradeHero_Gold_Gem_Update(idHero);
  Struct_Json::TempHeroStats& cached = tempUpgradeHero.lstTempHeroStats.at(idHero);
  cached.priceGold = gold;
  cached.priceGem = gems;
}

void DataManager::SetTempUpgradeHero_UpdateStats(int idHero) {
  Struct_Json::TempHeroStats& cached = tempUpgradeHero.lstTempHeroStats.at(idHero);
  cached.atk = Calculator::ReturnHeroStats_Atk_UpdateWhenLevelUp(idHero);
  cached.mana = Calculator::ReturnHeroStats_Mana_UpdateWhenLevelUp(idHero);
  cached.hp = Calculator::ReturnHeroStats_HP_UpdateWhenLevelUp(idHero);
}

void DataManager::UnlockSlotHero(int slot) {
  // Replaces whatever the slot held, so calling this on a slot in use would drop its hero from the
  // party.
  gameData.lstHerosSelected.at(slot) = kEmptySlot;
  Store(&gameData);
}

bool DataManager::SelectHeroToSlot(int slot, int idHero) {
  auto& party = gameData.lstHerosSelected;
  if (party.at(slot) == kLockedSlot) return false;
  // A hero may stand in one slot only, so the former slot is emptied first. With heroes 4 and 7 in
  // slots 0 and 1, putting 7 into slot 0 leaves slot 1 empty and takes 4 out of the party.
  if (const auto former = std::ranges::find(party, idHero); former != party.end()) *former = kEmptySlot;
  party[slot] = idHero;
  Store(&gameData);
  return true;
}

bool DataManager::UnselectHeroFronSlot(int slot) {
  // The last hero cannot be taken out, so the party never becomes empty through this method.
  if (std::ranges::count_if(gameData.lstHerosSelected, HoldsHero) < 2) return false;
  gameData.lstHerosSelected.at(slot) = kEmptySlot;
  Store(&gameData);
  return true;
}

std::array<int, 2> DataManager::ReturnIDHeroInSlotDefault() const {
  const auto& party = gameData.lstHerosSelected;
  const auto first = std::ranges::find_if(party, HoldsHero);
  if (first == party.end()) return {0, 0};
  // The pair is hero id, then slot: if slot 0 is empty and slot 1 holds hero 5, the result is {5,
  // 1}. The fallback {0, 0} reads the same as hero 0 in slot 0.
  return {*first, static_cast<int>(first - party.begin())};
}

std::array<int, 2> DataManager::ReturnIDHeroSelectFromMain_CurHero(int slot) const {
  const int idHero = gameData.lstHerosSelected.at(slot);
  if (!HoldsHero(idHero)) return {0, 0};
  return {idHero, slot};
}

std::array<int, 2> DataManager::ReturnIDHeroSelectFromMain_SelectHero(int slot) const { return {0, slot}; }

bool DataManager::ShowRedPoint_UpgradeHero() const {
  return std::ranges::any_of(heroData.lstHero, [this](const Struct_Json::Hero_Base& row) {
    const Struct_Json::TempHeroStats& next = StatsOf(row.id);
    // Either currency is enough by itself; the two balances are not added together.
    return CheckHeroUnlocked(row.id) && (gameData.gold >= next.priceGold || gameData.gem >= next.priceGem);
  });
}

}  // namespace astrion

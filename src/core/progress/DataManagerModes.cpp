/*
 * Records progress in the story, tower and endless modes, along with the purify, stamina and
 * ticket counts that limit play. Levels and floors count from 1 while their lists count from 0,
 * hence the subtractions at each lookup. Each change is stored by the method that makes it, and
 * stamina is also passed on to Money for its label.
 */
#include "core/flow/Controller.h"
#include "core/popups/NotifiManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/Money.h"
#include "core/progress/RecordStore.h"
#include "core/rules/Saturate.h"
#include "engine/time/DateTime.h"

namespace astrion {

using RecordStore::Store;

void DataManager::SetStoryMode_Win(ModeState difficulty, int star) {
  int& selected = Controller::instance->levelGameSelected;
  int& best = storyModeInfo.lstLevelStoryModeInfo.at(selected - 1)[difficulty].star;
  if (star > best) {
    // Only the improvement is added to the total: going from 1 star to 3 adds 2, and an equal or
    // worse result adds nothing. It has to come before best is overwritten.
    AddToCount(gameData.levelMode.numberStars[difficulty], star - best);
    best = star;
    Store(&storyModeInfo);
  }

  // The table's last row only marks the end of the story, so the frontier stops one short of it.
  int& frontier = gameData.levelMode.levelGames[difficulty];
  // With 11 rows the frontier stops at 10. Winning level 3 with the frontier at 7 selects level 4;
  // winning level 7 moves both the frontier and the selection to 8.
  if (frontier < std::ssize(storyModeData.lstLevel) - 1)
    selected = selected < frontier ? selected + 1 : ++frontier;
  Store(&gameData);
}

void DataManager::SetClaimStarReward(ModeState difficulty) {
  AddToCount(gameData.levelMode.curPosStarRewards[difficulty], 1, Struct_Data::StarRewardData::tiers);
  Store(&gameData);
}

// Steps down from the stored level rather than from the floor passed in. On floor 1 the clamp in
// SetTowerFloor keeps the player there.
void DataManager::SetTower_Lose(int /*floor*/) { SetTowerFloor(towerModeData.level - 1); }
void DataManager::SetTower_Win(int floor) { SetTowerFloor(floor + 1); }
void DataManager::SetTower_KeepLevel(int floor) { SetTowerFloor(floor); }

void DataManager::SetTowerFloor(int floor) {
  towerModeData.level = std::clamp(floor, 1, Data::towerTopFloor);
  Store(&towerModeData);
}

void DataManager::SetReceiveRewardTowerModeWhenWin(int floor) {
  // The list may be shorter than the tower, so a floor past its end is skipped here and reads as
  // not received in IsTowerRewardReceived.
  if (floor > std::ssize(towerModeInfo.lstLevelTowerMode)) return;
  towerModeInfo.lstLevelTowerMode.at(floor - 1).isReceivedReward = true;
  Store(&towerModeInfo);
}

bool DataManager::IsTowerRewardReceived(int floor) const {
  const auto& floors = towerModeInfo.lstLevelTowerMode;
  return floor <= std::ssize(floors) && floors.at(floor - 1).isReceivedReward;
}

bool DataManager::SubPurify() {
  if (towerModeData.purify <= 0) {
    if (NotifiManager::instance) NotifiManager::instance->ShowNotifi(NotifiState::notEnoughPurify);
    return false;
  }
  --towerModeData.purify;
  Store(&towerModeData);
  return true;
}

void DataManager::RefreshPurify() {
  towerModeData.purify = Data::towerData.maxPurify;
  Store(&towerModeData);
}

// Also takes negative numbers, which is how SubStamina spends. The limit maxStamina is not applied
// here.
void DataManager::AddStamina(int number) {
  AddToCount(towerModeData.stamina, number);
  Store(&towerModeData);
  Money::SetStamina(towerModeData.stamina);
}

bool DataManager::SubStamina(int number) {
  if (towerModeData.stamina < number) return false;
  if (towerModeData.stamina - number < Data::towerData.maxStamina) RefreshStamina(0);
  AddStamina(-number);
  return true;
}

void DataManager::RefreshStamina(int secondsAgo) {
  // The stored moment can lie in the past, so that time already waited still counts: 120 seconds
  // ago at 10:05:00 gives 10:03:00.
  towerModeData.timeBuffStamina = DateTime::Now().AddSeconds(-secondsAgo).Ticks();
  Store(&towerModeData);
}

void DataManager::SubTimesEndlessMode() {
  AddToCount(endlessModeData.ticket, -1);
  Store(&endlessModeData);
}

void DataManager::RefreshEndlessMode() {
  endlessModeData.ticket = Data::maxTimesPlayEndlessMode;
  Store(&endlessModeData);
}

}  // namespace astrion

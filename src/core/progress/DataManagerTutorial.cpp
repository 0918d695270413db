/*
 * Tracks the tutorial with two stages: curState is the one being played and saveState the one to
 * resume from. The overload without arguments goes back to saveState, and each change of curState
 * restarts curTut at 0.
 */
#include "core/progress/DataManager.h"
#include "core/progress/RecordStore.h"

namespace astrion {

using RecordStore::Store;

void DataManager::ChangeSaveTutState(TutState stage) {
  tutData.saveState = stage;
  Store(&tutData);
}

void DataManager::ChangeCurTutState() { ChangeCurTutState(tutData.saveState); }

void DataManager::ChangeCurTutState(TutState stage) {
  ChangeCurTut_NotSave(stage);
  Store(&tutData);
}

// Changes memory only, but the whole record is stored at once, so the next Store of tutData from
// another method writes this stage too.
void DataManager::ChangeCurTut_NotSave(TutState stage) {
  tutData.curTut = 0;
  tutData.curState = stage;
}

void DataManager::SetPassTut_7_UnlockEndless() {
  tutData.isPassTut_7_Enless = true;
  Store(&tutData);
}

void DataManager::SetPassTut_8_UnlockTower() {
  tutData.isPassTut_8_Tower = true;
  Store(&tutData);
}

}  // namespace astrion

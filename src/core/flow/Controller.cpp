#include "core/flow/Controller.h"

#include "core/flow/Persistent.h"
#include "core/progress/DataManager.h"
#include "core/rules/Saturate.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"

namespace astrion {

void Controller::Awake() { BecomePersistentInstance(*this); }

void Controller::Start() {
  countWin = Prefs::GetInt(KeyDatas::key_countWin);
  modeStateSelected = ModeState::easy;
  // WIRE: start the services (dependency check, remote values, messaging, ads).
}

void Controller::Update() {
  if (DataManager::instance->timeReward.IsRunning()) SetTempTime(_tempTime + Time::Delta());
}

void Controller::SetTempTime(float value) {
  _tempTime = value;
  if (_tempTime < 1) return;
  _tempTime = 0;
  TimeReward& clock = DataManager::instance->timeReward;
  clock.SetTime(clock.time() + 1);
}

void Controller::LoadScene(SceneState scene, ScreenState screen) {
  // WIRE: AdsManager.isShowBanner = false, then AdsManager.DestroyBanner.
  sceneState = scene;
  screenState = screen;
  Scenes::Load(StrScene::gameLoading);
}

void Controller::LoadScreen() {
  // WIRE: ScreenManager.ShowScreen of the screen in screenState, with the black transition.
  screenState = ScreenState::none;
}

void Controller::ChangeTimeScale(float value) { Time::SetScale(value); }

void Controller::SaveCountWin() { StoreCountWin(1); }
void Controller::SubCountWin() { StoreCountWin(-1); }

void Controller::StoreCountWin(int change) {
  AddToCount(countWin, change);
  Prefs::SetInt(KeyDatas::key_countWin, countWin);
}

void Controller::OpenRating() {
  // WIRE: open storeLinkPrefix + the package identifier through the link service.
}

}  // namespace astrion

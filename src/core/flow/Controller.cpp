#include "core/flow/Controller.h"

#include "core/flow/Persistent.h"
#include "core/glue/AdsManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/OwedRewards.h"
#include "core/rules/Saturate.h"
#include "core/ui/ScreenManager.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"

namespace astrion {

void Controller::Awake() { BecomePersistentInstance(*this); }

void Controller::Start() {
  countWin = Prefs::GetInt(KeyDatas::key_countWin);
  for (const Reward& reward : OwedRewards::TakeAll()) SetReward(reward);
  StartServices();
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
  AdsManager::Instance->isShowBanner = false;
  AdsManager::Instance->DestroyBanner();
  sceneState = scene;
  screenState = screen;
  Scenes::Load(StrScene::gameLoading);
}

void Controller::LoadScreen() {
  const auto show = [](const char* screen, std::optional<ScreenParams> paras = {}) {
    ScreenManager::instance->ShowScreen(screen, TransitionState::curScreenSetBlackColor, paras);
  };
  switch (std::exchange(screenState, ScreenState::none)) {
    case ScreenState::upgradeHero: return show(StrScreen::uiHero, ScreenParams{UIHeroState::none});
    case ScreenState::map: return show(StrScreen::UIMapLevel);
    case ScreenState::endless: return show(StrScreen::uiEndlessMode);
    case ScreenState::tower: return show(StrScreen::uiTowerMode);
    case ScreenState::none: return;
  }
}

void Controller::ChangeTimeScale(float value) { Time::SetScale(value); }

void Controller::SaveCountWin() { StoreCountWin(1); }
void Controller::SubCountWin() { StoreCountWin(-1); }

void Controller::StoreCountWin(int change) {
  AddToCount(countWin, change);
  Prefs::SetInt(KeyDatas::key_countWin, countWin);
}

}  // namespace astrion

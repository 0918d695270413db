/*
 * Carries the game's state from one scene to the next and runs the online-time clock. LoadScene
 * stores a route and starts the loading scene, and LoadScreen later uses that route up. Start
 * restores the win count and grants owed rewards before the services start.
 */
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

// The clock counts steps rather than summing their lengths: sixty steps of 1/60 s fall just short of a
// second in single precision, which would stretch every second of the clock to sixty-one steps.
void Controller::Update() {
  TimeReward& clock = DataManager::instance->timeReward;
  if (!clock.IsRunning()) return;
  // Adds the time scale, so at double speed a second of the clock takes half as many updates.
  tempSteps += Time::Scale();
  // Subtracting a second's worth instead of resetting to zero carries any remainder over. The
  // clock is asked again on each pass, since it may stop running partway through.
  for (; tempSteps >= Time::kStepsPerSecond && clock.IsRunning(); tempSteps -= Time::kStepsPerSecond)
    clock.SetTime(clock.time() + 1);
}

float Controller::tempTime() const { return tempSteps / Time::kStepsPerSecond; }

void Controller::LoadScene(SceneState scene, ScreenState screen) {
  AdsManager::Instance->isShowBanner = false;
  AdsManager::Instance->DestroyBanner();
  // The route is stored before the load begins, so that it is there for whatever opens next.
  sceneState = scene;
  screenState = screen;
  Scenes::Load(StrScene::gameLoading);
}

void Controller::LoadScreen() {
  const auto show = [](const char* screen, std::optional<ScreenParams> paras = {}) {
    ScreenManager::instance->ShowScreen(screen, TransitionState::curScreenSetBlackColor, paras);
  };
  // Clears the route while reading it, so a second call finds none and opens nothing.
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
  // Stored with every change, because Start takes the count from here on the next run.
  Prefs::SetInt(KeyDatas::key_countWin, countWin);
}

}  // namespace astrion

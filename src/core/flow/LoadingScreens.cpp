/*
 * Runs the two loading screens, which fill a bar while the next scene loads behind a gate. Both
 * pick the scene in Start, begin the gated load and then start a routine for the bar. The first
 * screen ends by offering a button, and the click opens the gate; the later one opens it by itself
 * after its wait.
 */
#include "core/flow/LoadingScreens.h"

#include "core/audio/AudioManager.h"
#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/glue/Config.h"
#include "core/progress/DataManager.h"
#include "engine/base/Random.h"
#include "engine/store/Prefs.h"
#include "engine/time/Jobs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace astrion {
namespace {

constexpr const char* kTips[] = {
    "Watch video to collect gold",
    "Use item buff in gameplay to increase HP,MP",
    "Please take advantage 3 times towermode per day to fighting",
    "Free spin per day, receive many gift",
    "Upgrade hero be strong,be come winner",
    "Watch video to buy hero, added to the hero collection",
};

// All four conditions must hold; a player who has gold or whose easy frontier has left 1 goes to
// the main scene instead.
bool IsFreshPlayer() {
  const DataManager& data = *DataManager::instance;
  return Prefs::GetInt(Config::TUT_FIRST) == 0 && data.Frontier(ModeState::easy) == 1 &&
         data.gameData.gold == 0 && data.tutData.curState == TutState::tut_3_GamePlay;
}

std::string SceneOf(SceneState state) {
  switch (state) {
    case SceneState::storyMode: return StrScene::storyMode;
    case SceneState::endlessMode: return StrScene::endlessMode;
    case SceneState::tower: return StrScene::towerMode;
    case SceneState::tut: return StrScene::firstTut;
    default: return StrScene::main;
  }
}

}  // namespace

void LoadingPanel::RunBar(float seconds) {
  imgLoadingBar->fillAmount = 0;
  TweenFill(*imgLoadingBar, 1, seconds);
}

void FirstLoading::Start() {
  async = Scenes::LoadGated(SceneOf(IsFreshPlayer() ? SceneState::tut : SceneState::main));
  StartRoutine(this, Load());
}

Routine FirstLoading::Load() {
  RunBar(7);
  // One second longer than the bar, so the full bar stays for a moment before the button replaces
  // it.
  co_await Seconds(8);
  objLoading->SetActive(false);
  btnStart->SetActive(true);
}

void FirstLoading::BtnStartClick() {
  AudioManager::instance->PlayMusic(MusicState::main);
  if (Controller::instance->ShowOpenAds == 1) AdsManager::Instance->ShowPopupOpen();
  async.AllowActivation();
  AdsManager::Instance->LoadVideo();
}

void GameLoading::Start() {
  // The bound is taken from the table, so tips can be added without a change here.
  txtTip->text = kTips[Random::Range(0, static_cast<int>(std::size(kTips)))];
  async = Scenes::LoadGated(SceneOf(Controller::instance->sceneState));
  StartRoutine(this, Load());
}

Routine GameLoading::Load() {
  RunBar(2);
  co_await Seconds(3);
  // The other scenes keep the music that is playing.
  const SceneState scene = Controller::instance->sceneState;
  if (scene == SceneState::storyMode) AudioManager::instance->PlayMusic(MusicState::battle);
  if (scene == SceneState::main) AudioManager::instance->PlayMusic(MusicState::main);
  async.AllowActivation();
}

}  // namespace astrion

/*
 * Books the outcome of a story battle and opens the popup for it. OnDecided records a win and
 * works out `star` and `rewards`, which State_Win then settles and shows, so OnDecided has to run
 * first. The popups get the ways out as callbacks: home, map, next level, another try or, after a
 * win, a video that pays the rewards again.
 */
#include "battle/match/StoryMode.h"
#include "battle/popups/PopupLose.h"
#include "battle/popups/PopupRevival.h"
#include "battle/popups/PopupWin.h"
#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/OwedRewards.h"
#include "core/rules/Calculator.h"
#include "core/tutorial/TutManager.h"

namespace astrion {
namespace {

// Any win while the easy frontier stands at one of these levels brings its hero.
constexpr std::pair<int, int> kHeroAtFrontier[] = {{2, 19}, {8, 4}, {20, 7}};

int EasyFrontier() { return DataManager::instance->Frontier(ModeState::easy); }

void GoHome() {
  GoToMainMenu();
  if (TutManager::CheckIsTut(TutState::tut_3_GamePlay)) TutManager::instance->UpdateTut();
}

void GoToMap() { Controller::instance->LoadScene(SceneState::main, ScreenState::map); }

void GoOnToNextLevel() {
  AnalyticManager::Log(Config::EVENT_BEHAVIOR_WIN, {"next_level", 1});
  Controller::instance->stateGamePlay = STATE_GAMEPLAY::NONE;
  GoToMap();
}

void TryAgain() {
  Controller& controller = *Controller::instance;
  // The event is logged once for a loss: the state is cleared along with it, so a repeated call
  // only loads the scene.
  if (controller.stateGamePlay == STATE_GAMEPLAY::LOSE) {
    AnalyticManager::Log(Config::EVENT_BEHAVIOR_LOSE, {"relay", 1});
    controller.stateGamePlay = STATE_GAMEPLAY::NONE;
  }
  controller.LoadScene(SceneState::storyMode, ScreenState::none);
}

}  // namespace

void StoryMode::OnDecided(bool isWin) {
  // The revival popup does not dismiss itself, and its decline callback only calls ShowLose, so an
  // offer that is still open is closed here.
  PopupRevival::Dissmiss();
  if (!isWin) return;

  DataManager& data = *DataManager::instance;
  // This also has to precede the recording of the win, since it looks at the frontier as it stood
  // during the battle. With the frontier at 8, for example, hero 4 is unlocked, whichever level
  // was won.
  for (const auto& [frontier, hero] : kHeroAtFrontier) {
    if (frontier == EasyFrontier()) data.UnlockHero(hero);
  }

  // Both depend on the level just won, and recording the win moves on to the next.
  const Controller& controller = *Controller::instance;
  star = GetStar();
  rewards =
      Calculator::ReturnRewardInGamePlay(controller.modeStateSelected, controller.levelGameSelected, true);
  data.SetStoryMode_Win(controller.modeStateSelected, star);
  OwedRewards::Add(rewards);
}

void StoryMode::State_Win() {
  Controller::instance->stateGamePlay = STATE_GAMEPLAY::WIN;
  ++AdsManager::Instance->countEndGame;
  Controller::instance->SaveCountWin();

  const auto watchVideo = [this] {
    AdsManager::Instance->ShowVideoInGameX2({this, [this] { MultiplyRewards(); }});
  };
  // Settles the same list that OnDecided added as owed. `rewards` stays filled afterwards, because
  // MultiplyRewards pays from it again.
  OwedRewards::Settle(rewards);
  PopupWin::Show(false, star, rewards, {this, GoHome}, {this, GoOnToNextLevel}, {this, watchVideo});
  AnalyticManager::LogEventUser("user_level", EasyFrontier());
}

void StoryMode::MultiplyRewards() {
  AnalyticManager::Log(Config::OPEN_ADS, {"x2_reward_win", 1});
  // The number of shares on top of the one already settled. At 2, a reward of 100 is logged as
  // another 200, which makes 300 with the first payment.
  const int extra = static_cast<int>(AdsManager::Instance->CheckTypeX2Reward(EasyFrontier()));
  // The button goes before anything is paid, so that the offer cannot be pressed a second time.
  PopupWin::instance->HideButtonX2Reward();
  PopupWin::instance->UpdateUIX2(extra);
  for (const Reward& reward : rewards) {
    Controller::instance->SetReward(reward, extra);
    LogWinnings({reward.idProduct, extra * reward.number});
  }
  DataManager::instance->SetQuest_Video();
}

void StoryMode::State_Lose() {
  // TryAgain reads this value to tell that a loss has yet to be logged.
  Controller::instance->stateGamePlay = STATE_GAMEPLAY::LOSE;
  ++AdsManager::Instance->countEndGame;
  Controller::instance->SubCountWin();
  PopupLose::Show({this, GoHome}, {this, GoToMap}, {this, TryAgain}, {this, GoToHeroScreen});
}

}  // namespace astrion

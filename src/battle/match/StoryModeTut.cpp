/*
 * Runs the training fight of a fixed hero against a single opponent built from `enemyTut`. Init
 * holds the opponent behind a dialogue with two answers: BeginHints starts the lesson through
 * `gameInput`, SkipHints drops it, and both let the opponent go. A win or an early exit ends a
 * lesson that is still running, so that it does not outlive the fight.
 */
#include "battle/match/StoryModeTut.h"

#include "battle/fighter/HeroControl.h"
#include "battle/hud/GameOutput.h"
#include "battle/hud/HeroGameUI.h"
#include "battle/input/GameInput.h"
#include "battle/popups/PopupWin.h"
#include "core/flow/Controller.h"
#include "core/glue/AnalyticManager.h"
#include "core/looks/Looks.h"
#include "core/progress/DataManager.h"
#include "core/tables/Roster.h"
#include "core/tutorial/TutManager.h"
#include "core/tutorial/TutorialPopup.h"

namespace astrion {
namespace {

constexpr int kFirstRatingLevel = 5;

void GoOnToStory() {
  AnalyticManager::LogAfterBattle("next_level");
  Controller::instance->LoadScene(SceneState::storyMode, ScreenState::none);
}

}  // namespace

void StoryModeTut::Awake() {
  GameManager::Awake();
  Controller::instance->modeGameState = ModeGameState::storyMode;
  AnalyticManager::LogBehaviour(std::string("Tut") + Config::EVENT_PLAY_LEVEL +
                                std::to_string(Controller::instance->levelGameSelected));
  LineUpStoryEnemies();
  endsWithInterstitial = false;
}

// The answer does not depend on who has died, so a fallen hero is followed by himself.
int StoryModeTut::ReturnHeroID_Player() { return Roster::tutorialHero; }
// Only the first place of the line-up counts here. Once it is dead the answer is -1, which, like
// other ids below 0, stands for nobody.
int StoryModeTut::ReturnHeroID_Enemy() { return heroState_Enemy[0].isDead ? -1 : 0; }
Template StoryModeTut::EnemyTemplate(int /*id*/) const { return Controller::instance->enemyTut; }

void StoryModeTut::Init() {
  const DataManager& data = *DataManager::instance;
  // The bars get their fixed products before the base Init, so that whatever it starts already
  // finds them set. The opponent borrows the look of a hero, though his template comes from
  // elsewhere.
  _Output->_HPBar_Player->fixedProduct = data.HeroRow(Roster::tutorialHero).idProduct;
  _Output->_HPBar_Enemy->fixedProduct = data.HeroRow(Roster::tutorialOpponentLook).idProduct;
  GameManager::Init();
  AnalyticManager::Log(Config::PLAY_MODE, {"level_mode", 1});
  // He stays held until one of the two answers below enables him.
  _Enemy->SetEnabled(false);
  TutorialPopup::Show(Looks::Portrait(Roster::heroes[Roster::tutorialOpponentLook]),
                      "Tavrin,I will help you train to become stronger", {this, [this] { BeginHints(); }},
                      {this, [this] { SkipHints(); }});
}

void StoryModeTut::BeginHints() {
  TutorialPopup::Dissmiss();
  // The hints hold the opponent again if there are any to show.
  _Enemy->SetEnabled(true);
  // This has to come last: enabling the opponent afterwards would undo the hold that the hints may
  // have placed on him.
  gameInput->GetTut();
}

void StoryModeTut::SkipHints() {
  TutorialPopup::Dissmiss();
  TutManager::instance->SkipTut();
  _Enemy->SetEnabled(true);
}

void StoryModeTut::PlayerDead() {
  GameManager::PlayerDead();
  ClearAwayFallen(HeroType::player);
}

void StoryModeTut::EndGame() {
  // The old value tells an exit in mid-fight from the end of a decided one, while the base EndGame
  // already finds the battle marked as over. Only the early exit ends the lesson and loads the
  // menu here. After a win, OnDecided has ended the lesson and the popup's buttons lead away.
  const bool wasDecided = std::exchange(isGameOver, true);
  GameManager::EndGame();
  if (wasDecided) return;
  if (TutManager::CheckIsTut(TutState::tut_3_GamePlay)) TutManager::instance->SkipTut();
  GoToMainMenu();
}

// A win in the midst of the hints ends their lesson, or they would stand over the win popup.
void StoryModeTut::OnDecided(bool /*isWin*/) {
  if (TutManager::CheckIsTut(TutState::tut_3_GamePlay)) TutManager::instance->SkipTut();
}

void StoryModeTut::State_Win() {
  Controller::instance->stateGamePlay = STATE_GAMEPLAY::WIN;
  // With isTut set, the popup skips its winnings and with them the video button, so it can do with
  // no rewards and an empty video action.
  PopupWin::Show(true, GetStar(), {}, {this, GoToMainMenu}, {this, GoOnToStory}, {});
  AskForRatingIfDue(kFirstRatingLevel);
  AnalyticManager::LogEventUser("user_level", DataManager::instance->Frontier(ModeState::easy));
}

}  // namespace astrion

/*
 * Carries a match from the saved party to its result. After the spawning and the intro's wait the
 * state becomes `playing`, and `Decide` later closes the match, either straight to the result or
 * by way of a knock-out and a darkening. `gameState` tells the rest of the battle whether fighters
 * may act.
 */
#include "battle/match/GameManager.h"

#include "battle/fighter/HPManager.h"
#include "battle/fighter/HeroControl.h"
#include "battle/hud/GameOutput.h"
#include "battle/popups/PopupPause.h"
#include "core/audio/AudioManager.h"
#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/progress/DataManager.h"
#include "core/rules/Calculator.h"

namespace astrion {
namespace {

constexpr float kIntroSeconds = 2;
constexpr float kKnockOutSeconds = 2, kDarkeningSeconds = 2;
constexpr int kGiftGems = 2;

}  // namespace

void GameManager::Awake() {
  instance = this;
  const auto& selected = DataManager::instance->gameData.lstHerosSelected;
  for (std::size_t slot = 0; slot < selected.size(); ++slot) heroState_Player[slot].id = selected[slot];
}

void GameManager::LineUpStoryEnemies() {
  int& level = Controller::instance->levelGameSelected;
  // `level` is a reference, so a selected level of 0 becomes 1 in the controller too, where
  // `GetStar` reads it later.
  level = std::max(level, 1);
  const std::vector<int>& ids = DataManager::instance->LevelRow(level).lstEnemies;
  // Ids beyond the party's size are dropped, and slots without an id stay as they were.
  for (std::size_t slot = 0; slot < std::min(ids.size(), heroState_Enemy.size()); ++slot)
    heroState_Enemy[slot].id = ids[slot];
}

void GameManager::Init() {
  objReward->SetActive(false);
  AdsManager::Instance->RequestPopup();
  StartRoutine(this, State_Intro());
}

Routine GameManager::State_Intro() {
  SpawnPlayer(0);
  SpawnEnemy(0);
  _Output->Init(heroState_Player, heroState_Enemy);
  // Both fighters are spawned before either is initialised, so `_Player` and `_Enemy` are both set
  // when `Init` receives this manager.
  InitFighter(HeroType::player);
  InitFighter(HeroType::enemy);
  _Player->Intro();
  _Enemy->Intro();
  WarmUpWaitingFighters();
  co_await Seconds(kIntroSeconds);
  State_StartFight();
}

void GameManager::State_StartFight() {
  ChangeState(StoryModeState::startFight);
  _Player->StartFight();
  _Enemy->StartFight();
  ChangeState(StoryModeState::playing);
}

void GameManager::ChangeState(StoryModeState state) {
  // A relief's timer can still run out after the outcome is decided; without this test it would
  // put `playing` over the ending.
  if (!isGameOver) gameState = state;
}

void GameManager::EndGame() {
  PopupPause::Dismiss();
  // The pause popup stops time, and the ending has waits to get through, so time must run again
  // first.
  Controller::instance->ChangeTimeScale(1);
  ShowLose();
}

void GameManager::Decide(StoryModeState ending) {
  // The flag is set and tested in one step, so the first ending stands and a later one changes
  // nothing.
  if (std::exchange(isGameOver, true)) return;
  gameState = ending;
  _Output->UpdateAvatar(HeroType::player, heroState_Player);
  _Output->UpdateAvatar(HeroType::enemy, heroState_Enemy);

  const bool isWin = ending == StoryModeState::delayWin || ending == StoryModeState::win;
  const bool isAtOnce = ending == StoryModeState::win || ending == StoryModeState::lose;
  OnDecided(isWin);
  if (isAtOnce) return ShowResult(isWin);
  StartRoutine(this, isWin ? DelayWin() : DelayLose());
}

Routine GameManager::DelayWin() {
  co_await KnockOutAndDarken();
  ShowResult(true);
}

Routine GameManager::DelayLose() {
  co_await KnockOutAndDarken();
  ShowResult(false);
}

Routine GameManager::KnockOutAndDarken() {
  _Output->ShowBGKO();
  co_await Seconds(kKnockOutSeconds);

  if (endsWithInterstitial) AdsManager::Instance->ShowPopupInGame();
  _Output->ShowBGDarkWinLose(kDarkeningSeconds);
  AudioManager::instance->StopMusic();
  co_await Seconds(kDarkeningSeconds);
}

void GameManager::ShowResult(bool isWin) {
  gameState = isWin ? StoryModeState::win : StoryModeState::lose;
  isWin ? State_Win() : State_Lose();
}

int GameManager::GetStar() const {
  int full = 0, left = 0;
  for (const Hero_GamePlay_State& slot : heroState_Player) {
    if (!slot.IsTaken()) continue;
    const int health = Calculator::ReturnHP_Player_InGame(slot.id);
    full += health;
    if (!slot.isDead) left += health;
  }
  // The loop counted the present fighter whole, so its loss comes off here. With three at 100, one
  // dead and the present one at 40, `left` is 200 + 40 - 100 = 140 out of 300.
  left += _Player->_HP->curHP - _Player->_HP->maxHP;
  return Calculator::ReturnStar(left, full, Controller::instance->levelGameSelected);
}

void GameManager::AddGem() {
  DataManager::instance->AddGem(kGiftGems);
  objReward->SetActive(false);
}

}  // namespace astrion

/*
 * Fights one floor of the tower and keeps its record. Awake books the floor as lost in advance,
 * and only a win or a kept floor changes that. When the party falls, OnPartyFallen either ends the
 * battle or stops time for an offer to keep the floor, which CloseKeepOffer concludes. After a
 * win, OnDecided adds the rewards as owed and State_Win settles and shows them.
 */
#include "battle/match/TowerMode.h"

#include "battle/popups/ChallengeResults.h"
#include "battle/popups/PopupKeepLevel.h"
#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/OwedRewards.h"
#include "core/rules/Calculator.h"

namespace astrion {
namespace {

// There is nothing below the first floor, and every fifth has to be won outright.
bool CanBeKept(int floor) { return floor != 1 && floor % 5 != 0; }

std::vector<Reward> RewardsOf(int floor) {
  // A floor that has paid before still gives a gold and a gem row, both at 0, so the popup has the
  // same two rows to show.
  if (DataManager::instance->IsTowerRewardReceived(floor)) return {{ProductId::gold, 0}, {ProductId::gem, 0}};
  return {{ProductId::gold, Calculator::ReturnGoldReward_Tower(floor)},
          {ProductId::gem, Calculator::ReturnGemReward_Tower(floor)}};
}

void GoToLobby() { Controller::instance->LoadScene(SceneState::main, ScreenState::tower); }

}  // namespace

void TowerMode::Awake() {
  GameManager::Awake();
  floor = Controller::instance->levelGameSelected;
  // Booked on entry, so a battle that is left without a result stays a loss.
  DataManager::instance->SetTower_Lose(floor);
  Controller::instance->modeGameState = ModeGameState::tower;
  // Floors count from 1 and these ids from 0: floor 7 is held by opponent 6.
  heroState_Enemy[0].id = floor - 1;
}

void TowerMode::Init() {
  GameManager::Init();
  AdsManager::Instance->DestroyBanner();
  AnalyticManager::Log(Config::PLAY_MODE, {"challenge_tower", 1});
  AnalyticManager::LogAfterBattle("challenge_tower");
}

void TowerMode::EnemyDead() {
  GameManager::EnemyDead();
  DataManager::instance->SetQuest_KillEnemy();
}

void TowerMode::OnPartyFallen() {
  if (!CanBeKept(floor)) return ShowLose();
  // Time stands still until CloseKeepOffer restarts it, so both callbacks have to lead there.
  Controller::instance->ChangeTimeScale(0);
  PopupKeepLevel::Show({this, [this] { CloseKeepOffer(true); }}, {this, [this] { CloseKeepOffer(false); }});
}

void TowerMode::CloseKeepOffer(bool keepsFloor) {
  Controller::instance->ChangeTimeScale(1);
  if (keepsFloor) DataManager::instance->SetTower_KeepLevel(floor);
  // A kept floor still ends in defeat; only the record differs. Time is running again by now, so
  // the defeat does not play out at a scale of 0.
  ShowLose();
  PopupKeepLevel::Dissmiss();
}

void TowerMode::OnDecided(bool isWin) {
  if (!isWin) return;
  DataManager::instance->SetTower_Win(floor);
  DataManager::instance->SetQuest_PassTowerMode();
  OwedRewards::Add(RewardsOf(floor));
}

void TowerMode::State_Win() {
  ++AdsManager::Instance->countEndGame;
  // Worked out anew rather than carried over from OnDecided. The two lists agree only while the
  // floor's received mark stays the same in between.
  const std::vector<Reward> rewards = RewardsOf(floor);
  // Keeps the zero rows of a floor that was paid earlier out of the log. The mark is read before
  // Settle.
  if (!DataManager::instance->IsTowerRewardReceived(floor)) std::ranges::for_each(rewards, LogWinnings);
  OwedRewards::Settle(rewards);
  PopupWin_Tower::Show(rewards, {this, GoToLobby});
}

void TowerMode::State_Lose() {
  ++AdsManager::Instance->countEndGame;
  PopupLose_Tower::Show({this, GoToLobby});
}

}  // namespace astrion

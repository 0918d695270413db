/*
 * Keeps a run going by topping up the line of opponents whenever one falls. Ids are drawn at
 * random into a wave, move from there to the fighting list, and are copied into the enemy party,
 * from which the base class spawns. That is why the topping up comes before the base class's
 * `Init` and `EnemyDead`.
 */
#include "battle/match/EndlessMode.h"

#include <numeric>

#include "battle/fighter/HeroControl.h"
#include "battle/hud/GameOutput.h"
#include "battle/popups/ChallengeResults.h"
#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/progress/DataManager.h"
#include "core/rules/Calculator.h"
#include "engine/base/Random.h"

namespace astrion {
namespace {

int TakeAt(std::vector<int>& list, int index) {
  const int taken = list.at(index);
  list.erase(list.begin() + index);
  return taken;
}

}  // namespace

void EndlessMode::Awake() {
  GameManager::Awake();
  DataManager::instance->SetQuest_PlayEnlessMode();
  Controller::instance->modeGameState = ModeGameState::endless;
  Controller::instance->levelGameSelected = 0;
  // Giving up still ends through the knock-out, which then brings no ad; a fallen party gets its
  // ad from `OnPartyFallen`.
  endsWithInterstitial = false;
}

void EndlessMode::Init() {
  AddEnemyToListFighting();
  GameManager::Init();
  ShowCounters();
  AnalyticManager::Log(Config::PLAY_MODE, {"challenge_enless", 1});
  AnalyticManager::LogAfterBattle("challenge_enless");
}

void EndlessMode::RefreshListEnemyRandom() {
  // Each id drawn leaves `all`, so no opponent comes twice in a wave. There must be at least 15
  // enemy prefabs, or the list runs dry.
  std::vector<int> all(Controller::instance->prefEnemy.size());
  std::iota(all.begin(), all.end(), 0);
  while (std::ssize(lstRandomEnemy) < maxNumberEnemyInWave) {
    lstRandomEnemy.push_back(TakeAt(all, Random::Range(0, static_cast<int>(all.size()))));
  }
  // The count starts at 0, so the first wave brings no gift. With three fighting slots, wave 2 is
  // drawn at the 13th kill, while the last two of wave 1 are still to come.
  const int wave = ++Controller::instance->levelGameSelected;
  if (wave > 1) ++numItems.at(Random::Range(0, static_cast<int>(numItems.size())));
}

void EndlessMode::AddEnemyToListFighting() {
  if (!lstEnemyFighting.empty()) TakeAt(lstEnemyFighting, 0);
  while (lstEnemyFighting.size() < heroState_Enemy.size()) {
    if (lstRandomEnemy.empty()) RefreshListEnemyRandom();
    lstEnemyFighting.push_back(TakeAt(lstRandomEnemy, 0));
  }
  // The whole party is written anew, which also drops the fallen one's mark, so the next opponent
  // stands in slot 0.
  std::ranges::transform(lstEnemyFighting, heroState_Enemy.begin(),
                         [](int id) { return Hero_GamePlay_State{id}; });
}

void EndlessMode::EnemyDead() {
  AddEnemyToListFighting();
  GameManager::EnemyDead();
  ClearAwayFallen(HeroType::enemy);
  ++killNumber;
  ShowCounters();
  DataManager::instance->SetQuest_KillEnemy();
}

void EndlessMode::OnPartyFallen() {
  AdsManager::Instance->ShowPopupInGame();
  Decide(StoryModeState::lose);
}

void EndlessMode::UseBuffHP() { UseItem(0, &HeroControl::BuffHP_ByHPItem); }
void EndlessMode::UseBuffMana() { UseItem(1, &HeroControl::BuffMana_ByManaItem); }
void EndlessMode::UseBuffBean() { UseItem(2, &HeroControl::BuffManaAndHP_BeanItem); }

void EndlessMode::UseItem(int kind, void (HeroControl::*buff)()) {
  // One who is falling would take it to the grave.
  if (numItems.at(kind) <= 0 || _Player->isDead) return;
  --numItems.at(kind);
  ShowCounters();
  std::invoke(buff, *_Player);
}

void EndlessMode::ShowCounters() { _Output->UpdateUI_EnlessMode(killNumber, numItems); }

void EndlessMode::State_Lose() {
  ++AdsManager::Instance->countEndGame;
  const auto rewards = Calculator::ReturnReward_Endless(Controller::instance->levelGameSelected, killNumber);
  PopupGameOverEndless::Show(rewards, {this, GoToMainMenu});
}

}  // namespace astrion

/*
 * Brings fighters into the arena and replaces the fallen. A fall has two steps: `HeroDie` pauses
 * play and marks the slot, and later `PlayerDead` or `EnemyDead` looks for the next who can fight,
 * then relieves the side or has the match decided. A relief refreshes the panel, initialises the
 * fighter and starts the timer that resumes play. `SendIn` joins the same path with a fighter
 * chosen by its caller.
 */
#include "battle/camera/CameraControl.h"
#include "battle/fighter/HeroControl.h"
#include "battle/hud/GameOutput.h"
#include "battle/match/GameManager.h"
#include "core/flow/Controller.h"
#include "engine/gfx/Stage.h"

namespace astrion {
namespace {

constexpr float kStartX = 4.25f;
// The camera glides to a new fighter for this long, and then play resumes.
constexpr float kReliefSeconds = 0.7f;
// The skills of the last to fall may still be in the air.
constexpr int kFallenLeftLying = 2;

// The id of the first that can fight, whose place is stored in `slot`; or -1.
int FirstStanding(const Party& party, int& slot) {
  // With slot 0 dead and slots 1 and 2 able to fight, `slot` becomes 1. When nobody is left, it
  // keeps its old value.
  const auto found = std::ranges::find_if(party, &Hero_GamePlay_State::CanFight);
  if (found == party.end()) return -1;
  slot = static_cast<int>(found - party.begin());
  return found->id;
}

HeroControl& Place(Template fighter, Node& stage, float x) {
  Node& node = fighter.Instantiate(stage);
  node.position = {x, 0};
  return *node.Get<HeroControl>();
}

const Node* NodeOf(const HeroControl* fighter) { return fighter ? &fighter->node : nullptr; }

}  // namespace

int GameManager::ReturnHeroID_Player() { return FirstStanding(heroState_Player, curPosInList_Player); }
int GameManager::ReturnHeroID_Enemy() { return FirstStanding(heroState_Enemy, curPosInList_Enemy); }
Template GameManager::EnemyTemplate(int id) const { return Controller::instance->prefEnemy.at(id); }

bool GameManager::CheckEnemyDeadAll() const {
  return std::ranges::none_of(heroState_Enemy, &Hero_GamePlay_State::CanFight);
}

bool GameManager::SpawnPlayer(float durationFollowCam) {
  idPlayer = ReturnHeroID_Player();
  if (idPlayer < 0) return false;
  SetPlayer(Place(Controller::instance->prefPlayer.at(idPlayer), *stage, -kStartX), durationFollowCam);
  return true;
}

bool GameManager::SpawnEnemy(float durationFollowCam) {
  idEnemy = ReturnHeroID_Enemy();
  if (idEnemy < 0) return false;
  HeroControl& fighter = Place(EnemyTemplate(idEnemy), *stage, kStartX);
  // The camera is told before `_Enemy` changes, because it needs both the fighter it leaves and
  // the one it turns to. At the first spawn there is none to leave, and it gets null.
  _Cam->ChangeCamTarget_Enemy(NodeOf(_Enemy), fighter.node, durationFollowCam);
  _Enemy = fighter;
  return true;
}

void GameManager::SetPlayer(HeroControl& fighter, float durationFollowCam) {
  _Cam->ChangeCamTarget_Player(NodeOf(_Player), fighter.node, durationFollowCam);
  _Player = fighter;
}

void GameManager::InitFighter(HeroType side) {
  const bool isPlayer = side == HeroType::player;
  (isPlayer ? _Player : _Enemy)->Init(this, _Output, side, isPlayer ? idPlayer : idEnemy);
}

void GameManager::WarmUpWaitingFighters() const {
  for (const Hero_GamePlay_State& slot : heroState_Player) {
    if (slot.CanFight()) Stage::WarmUp(Controller::instance->prefPlayer.at(slot.id), *stage);
  }
  for (const Hero_GamePlay_State& slot : heroState_Enemy) {
    if (slot.CanFight()) Stage::WarmUp(EnemyTemplate(slot.id), *stage);
  }
}

void GameManager::HeroDie(HeroType side) {
  ChangeState(StoryModeState::pause);
  // The slot must be marked before the fall ends, or the search for the next fighter would find
  // the same one again.
  const bool isPlayer = side == HeroType::player;
  (isPlayer ? heroState_Player[curPosInList_Player] : heroState_Enemy[curPosInList_Enemy]).isDead = true;
}

void GameManager::PlayerDead() {
  // The match may have been decided during the fall, and then nobody else enters.
  if (isGameOver) return;
  if (SpawnPlayer(kReliefSeconds)) return Relieve(HeroType::player);
  // When both sides' last fighters fall together, the player has won.
  CheckEnemyDeadAll() ? ShowWin() : OnPartyFallen();
}

void GameManager::EnemyDead() {
  if (isGameOver) return;
  SpawnEnemy(kReliefSeconds) ? Relieve(HeroType::enemy) : ShowWin();
}

void GameManager::ClearAwayFallen(HeroType side) {
  auto fallen = stage->GetAllInChildren<HeroControl>();
  std::erase_if(fallen, [side](const HeroControl* each) { return each->heroType != side || !each->isDead; });
  // Of five fallen, the first three in the stage's order go and two stay. The size is signed, so
  // with one fallen the limit is -1 and the loop does not run.
  for (int i = 0; i < std::ssize(fallen) - kFallenLeftLying; ++i) fallen[i]->node.Destroy();
}

void GameManager::SendIn(HeroControl& fighter, int slot) {
  // The slot has to follow the fighter, since the next `HeroDie` marks whatever slot is stored
  // here.
  curPosInList_Player = slot;
  heroState_Player[slot].isDead = false;
  idPlayer = fighter.idHero;
  SetPlayer(fighter, kReliefSeconds);
  fighter.Revival();
  Relieve(HeroType::player);
}

void GameManager::Relieve(HeroType side) {
  // The panel first: the fighter may start with more mana than the panel assumes.
  _Output->UpdateUI_NewSpawn(side, side == HeroType::player ? heroState_Player : heroState_Enemy);
  InitFighter(side);
  ResumeWhenPause(kReliefSeconds);
}

void GameManager::ResumeWhenPause(float seconds) {
  // If another fighter enters within the 0.7 seconds, the wait starts over; the earlier timer
  // would resume play while the camera was still gliding to the later one.
  checkDelayWhenPause.Stop();
  checkDelayWhenPause = StartRoutine(this, DelayResumeWhenPause(seconds));
}

Routine GameManager::DelayResumeWhenPause(float seconds) {
  co_await Seconds(seconds);
  WarmUpWaitingFighters();
  // If the other side has fallen meanwhile, its own relief resumes play.
  if (!_Player->isDead && !_Enemy->isDead) ChangeState(StoryModeState::playing);
}

}  // namespace astrion

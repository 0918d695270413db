/*
 * Turns what is done with the battle's controls into calls on the player's fighter. Presses and
 * holds pass one gate that drops them outside play and in slow motion, while releases go round it.
 * Items take their own path: endless mode spends the match's stock, and the other modes the saved
 * stock or else a video. The tutorial part listens for changes of stage and moves its pointer from
 * control to control, with the opponent disabled until the tour ends.
 */
#include "battle/input/GameInput.h"

#include "battle/fighter/HeroControl.h"
#include "battle/hud/GameOutput.h"
#include "battle/match/GameManager.h"
#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/progress/DataManager.h"
#include "core/tutorial/TutManager.h"

namespace astrion {
namespace {

// The stick has one speed, however far it is pushed.
constexpr float kStickSpeed = 1.3f;

bool IsEndless() { return Controller::instance->modeGameState == ModeGameState::endless; }

}  // namespace

// The three calls in which one kind of item differs from another, so that `Use` holds the rules
// once. `useInEndless` points at a virtual method, so the call still reaches the running mode's
// override.
struct GameInput::Item {
  bool (DataManager::*takeFromStock)(int);
  void (HeroControl::*buff)();
  void (GameManager::*useInEndless)();
};

void GameInput::Awake() { _Output = node.Get<GameOutput>(); }

void GameInput::Start() {
  if (!IsEndless()) CheckShowVideoItem();
}

bool GameInput::CheckGameIsPLaying() const {
  return _Game->gameState == StoryModeState::playing && !_Game->isSlow;
}

void GameInput::Command(void (HeroControl::*command)()) {
  // The fighter is read at the moment of the press, so after a relief the same buttons drive the
  // new one.
  if (CheckGameIsPLaying()) std::invoke(command, *_Game->_Player);
}

void GameInput::OnMove(Vec2 direction) {
  if (CheckGameIsPLaying()) _Game->_Player->HeroMove(Normalized(direction) * kStickSpeed);
}

void GameInput::ButtonAttack() { Command(&HeroControl::Attack); }
void GameInput::ButtonSkill_1_PowerDown() { Command(&HeroControl::Skill_1_PowerDown); }
void GameInput::ButtonSkill_1_PowerUpdating() { Command(&HeroControl::Skill_1_PowerUpdating); }
void GameInput::ButtonSkill_2() { Command(&HeroControl::Skill_2); }
void GameInput::ButtonSkill_3() { Command(&HeroControl::Skill_3); }
void GameInput::ButtonSkill_4() { Command(&HeroControl::Skill_4); }
void GameInput::ButtonSkill_5() { Command(&HeroControl::Skill_5); }
void GameInput::ButtonSkill_6_DefenceDown() { Command(&HeroControl::Skill_6_DefenceDown); }
void GameInput::ButtonSkill_6_DefenceUpdating() { Command(&HeroControl::Skill_6_DefenceUpdating); }
void GameInput::ButtonSkill_7_Dash() { Command(&HeroControl::Skill_7_Dash); }

void GameInput::EndMove() {
  HeroControl* player = _Game->_Player;
  if (!player) return;
  // Outside play, or in slow motion, only a fighter who is walking gets stopped; one in another
  // state is left alone.
  if (CheckGameIsPLaying() || player->IsInAny(HeroState::moveForward, HeroState::moveBack))
    player->HeroMove({});
}

void GameInput::ButtonSkill_1_PowerUp() {
  if (_Game->_Player) _Game->_Player->Skill_1_PowerUp();
}

void GameInput::ButtonSkill_6_DefenceUp() {
  if (_Game->_Player) _Game->_Player->Skill_6_DefenceUp();
}

void GameInput::ButtonPause() { _Output->Pause(); }

void GameInput::ButtonBuffHP() {
  Use({&DataManager::SubHP, &HeroControl::BuffHP_ByHPItem, &GameManager::UseBuffHP});
}

void GameInput::ButtonBuffMana() {
  Use({&DataManager::SubMana, &HeroControl::BuffMana_ByManaItem, &GameManager::UseBuffMana});
}

void GameInput::ButtonBean() {
  Use({&DataManager::SubBean, &HeroControl::BuffManaAndHP_BeanItem, &GameManager::UseBuffBean});
}

void GameInput::Use(const Item& item) {
  if (IsEndless()) return std::invoke(item.useInEndless, *_Game);

  // The item is captured by copy because the action can outlive the caller's temporary. The
  // fighter is looked up when the buff runs, not when the button is pressed.
  const Action buff{this, [this, item] { std::invoke(item.buff, *_Game->_Player); }};
  const bool isPlaying = _Game->gameState == StoryModeState::playing;
  // The order matters: outside `playing` the test stops at its first half, and nothing is taken
  // from the stock.
  if (!isPlaying || !std::invoke(item.takeFromStock, *DataManager::instance, 1))
    return AdsManager::Instance->ShowVideoInGame(buff);
  buff();
  CheckShowVideoItem();
}

void GameInput::CheckShowVideoItem() {
  const auto& stock = DataManager::instance->gameData;
  objWatchVideoHP->SetActive(stock.hpItem <= 0);
  objWatchVideoMP->SetActive(stock.manaItem <= 0);
  objWatchVideoBean->SetActive(stock.beanItem <= 0);
}

void GameInput::GetTut() {
  TutManager& tutorial = *TutManager::instance;
  if (!tutorial.CheckIsTut(TutState::tut_3_GamePlay)) return;
  tutorial.UpdateTut(objJoystick, true);
  _Game->_Enemy->SetEnabled(false);
  ListenTut();
}

void GameInput::ListenTut() {
  TutManager::instance->actTutState.Subscribe(this, [this](TutState stage) { TutAction(stage); });
}

void GameInput::StopListenTut() {
  // On disabling, the tutorial's manager may be gone already, hence the test.
  if (TutManager::instance) TutManager::instance->actTutState.Unsubscribe(this);
}

void GameInput::TutAction(TutState stage) {
  if (stage != TutState::tut_3_GamePlay) return;
  Node* const tour[] = {objJoystick, objAttack, objDash,   objSkill4,
                        objDefence,  objSkill2, objSkill3, objPower};
  const int step = DataManager::instance->tutData.curTut;
  // The array's order must match the tutorial's steps. Step 0 is left out because `GetTut` has
  // pointed at the joystick already; 1 is the attack button, 7 the power button, and 8 ends the
  // tour and wakes the opponent.
  if (step > 0 && step < std::ssize(tour)) {
    TutManager::instance->UpdateTut(tour[step], true);
  } else if (step == std::ssize(tour)) {
    TutManager::instance->UpdateTut(nullptr, false);
    _Game->_Enemy->SetEnabled(true);
  }
}

}  // namespace astrion

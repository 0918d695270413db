/*
 * Brings the game into a running match and steers it from there. Each start builds on the one
 * before: `EnterStory` boots and enters the level, `StartFight` waits for play, and
 * `StartSparring` also switches off the opponent's AI.
 */
#include "support/BattleTest.h"

#include "battle/ai/AIController.h"
#include "engine/ui/Input.h"

namespace astrion {

void BattleTest::EnterStory(const Prefs::Values& save, int level, std::vector<int> enemies) {
  Boot(save);
  Battles::Story(*driver, level, ModeState::easy, std::move(enemies));
}

void BattleTest::StartFight(const Prefs::Values& save, int level, std::vector<int> enemies) {
  EnterStory(save, level, std::move(enemies));
  WaitForState(StoryModeState::playing);
  if (!Look().HasPopup("TutorialPopup")) return;
  Step(0.1);
  Tap("TutorialPopup.BtnNext");
  Step(0.3);
}

void BattleTest::StartSparring(const Prefs::Values& save, int level, std::vector<int> enemies) {
  StartFight(save, level, std::move(enemies));
  Pacify();
}

void BattleTest::WaitForState(StoryModeState state, double patience) {
  // Names the awaited state in the failure message if the wait runs out.
  SCOPED_TRACE(testing::Message() << "waiting for match state " << IndexOf(state));
  WaitUntil([state] { return Match().gameState == state; }, patience);
}

void BattleTest::Pacify() { Enemy()._AI->SetEnabled(false); }

void BattleTest::KnockOut(HeroControl& fighter) {
  // Immortality is lifted first so that it cannot hold back the blow, which takes exactly the
  // health that is left.
  fighter._HP->SetImmortal(false);
  fighter._HP->SubHP(fighter._HP->curHP);
}

void BattleTest::KnockOutAll(HeroType side) {
  const bool isPlayer = side == HeroType::player;
  // A reference, so the loop sees fighters drop out; a copy would never change. The current
  // fighter is fetched anew on each pass, once play has resumed.
  const Party& party = isPlayer ? Match().heroState_Player : Match().heroState_Enemy;
  while (std::ranges::any_of(party, &Hero_GamePlay_State::CanFight)) {
    WaitForState(StoryModeState::playing);
    KnockOut(isPlayer ? Player() : Enemy());
  }
}

void BattleTest::Type(char key) {
  Input::KeyDown(key);
  driver->Frame();
  Input::KeyUp(key);
  driver->Frame();
}

}  // namespace astrion

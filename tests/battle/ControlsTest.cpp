/*
 * Drives the match through its on-screen buttons, keys and stick, and checks the state the
 * player's fighter ends up in. It covers cool-downs and mana, held controls that must be let go,
 * items from stock or video, and the pause. Press and KeyDown leave a control held, while Tap and
 * Type are complete strokes; the tests depend on that difference.
 */
#include "battle/input/MyJoystick.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Input.h"
#include "support/BattleTest.h"

namespace astrion {
namespace {

using Controls = BattleTest;

// The two held controls are named because tests compare against them by address as well as
// pressing them.
constexpr char kBlock[] = "GameInput.ButtonSkill_6_DefenceDown";
constexpr char kPower[] = "GameInput.ButtonSkill_1_PowerDown";

TEST_F(Controls, EachButtonAndItsKeyGiveTheSameCommandButNotDuringTheIntro) {
  const std::tuple<const char*, char, HeroState> kButtons[] = {
      {"GameInput.ButtonAttack", 'J', HeroState::atk_1},
      {"GameInput.ButtonSkill_2", 'U', HeroState::skill_2},
      {"GameInput.ButtonSkill_3", 'I', HeroState::skill_3},
      {"GameInput.ButtonSkill_4", 'O', HeroState::skill_4},
      {"GameInput.ButtonSkill_5", 'P', HeroState::skill_5},
      {"GameInput.ButtonSkill_7_Dash", 'K', HeroState::skill_7_dash},
      {kBlock, 'L', HeroState::skill_6_defence},
      {kPower, ' ', HeroState::skill_1_power},
  };
  for (const auto& [control, key, state] : kButtons) {
    for (const bool byKey : {false, true}) {
      SCOPED_TRACE(testing::Message() << control << (byKey ? " by key" : ""));
      EnterStory(Veteran(), 2);
      Pacify();
      // This stroke comes during the intro and must change nothing. The same control is used again
      // once play has begun, and one frame later the state must be there.
      Type(key);
      EXPECT_EQ(Player().heroState, HeroState::intro);
      WaitForState(StoryModeState::playing);
      byKey ? Input::KeyDown(key) : driver->Press(control);
      driver->Frame();
      EXPECT_EQ(Player().heroState, state);
    }
  }
}

TEST_F(Controls, ASkillCannotBePressedWhileItCoolsOrCannotBePaidFor) {
  StartSparring(Veteran(), 20);
  Tap("GameInput.ButtonSkill_5");
  // Being idle again shows that the skill's move is over, so what refuses the next stroke is the
  // cool-down and not the move. The button then has to come back within the limit of 4.
  WaitUntil([] { return Player().heroState == HeroState::idle; });
  Type('P');
  EXPECT_EQ(Player().heroState, HeroState::idle);
  WaitUntil([] { return CanTap("GameInput.ButtonSkill_5"); }, 4);

  // UpdateMana takes a change, not a new value, so subtracting the current mana leaves exactly 0.
  // The dash must stay available at that point.
  Player()._Mana->UpdateMana(-Player()._Mana->curMana);
  EXPECT_FALSE(CanTap("GameInput.ButtonSkill_5"));
  EXPECT_TRUE(CanTap("GameInput.ButtonSkill_7_Dash"));
}

TEST_F(Controls, AHeldBlockEndsWhenTheManaRunsOut) {
  StartSparring();
  // Leaves exactly 1 mana: enough for the block to stand after 0.1 seconds, but not after 0.6,
  // although the button is never lifted.
  Player()._Mana->UpdateMana(1 - Player()._Mana->curMana);
  driver->Press(kBlock);
  Step(0.1);
  EXPECT_TRUE(Player().CheckIsDef());
  Step(0.5);
  EXPECT_EQ(Player().heroState, HeroState::idle);
}

TEST_F(Controls, LettingGoBetweenTwoOpponentsLeavesNoPoseBehind) {
  for (const char* control : {kBlock, kPower, "GameInput.OnMove"}) {
    StartSparring(Veteran(), 2, {0, 1});
    driver->Press(control);
    // These are comparisons of pointers, not of text. They work because the loop takes the very
    // arrays kBlock and kPower; a copied string would not match.
    if (control != kBlock && control != kPower) {
      driver->Lift(control);
      Input::SetStick({0, 1});
    }
    Step(0.2);
    // Makes sure that the pose was really taken up, as the check at the end would otherwise pass
    // without testing anything.
    ASSERT_NE(Player().heroState, HeroState::idle) << control;
    KnockOut(Enemy());
    // Both calls are needed to let go: one centres the stick, the other drops the held presses. It
    // happens while the next opponent is still to come, when a release could be overlooked.
    Input::SetStick({});
    Input::CancelAll();
    Step(0.1);
    EXPECT_EQ(Player().heroState, HeroState::idle) << control;
  }
}

TEST_F(Controls, TheStickJumpsUnderTheFingerAndHasOneSpeed) {
  // A drag of 2 and one of 100 must carry the fighter to the same height in the same half second,
  // so the length of the drag does not change the speed.
  for (const float drag : {2.f, 100.f}) {
    StartSparring();
    Input::PointerDown(0, {600, 600});
    driver->Frame();
    EXPECT_NEAR(Distance(Scenes::Find<MyJoystick>()->imgBg->position, {650, 180}), 0, 0.01);
    Input::PointerUp(0, {600, 600});

    Input::PointerDown(0, {200, 600});
    // Pointer y grows downwards, so a smaller value pushes the stick up.
    Input::PointerMove(0, {200, 600 - drag});
    Step(0.5);
    EXPECT_NEAR(Player().Position().y, 6.5, 0.01) << drag;
  }
}

TEST_F(Controls, AnItemComesFromTheStockAndThenFromAVideo) {
  StartSparring(Veteran().Items(1, 1, 1));
  const std::tuple<const char*, bool, bool> kItems[] = {{"GameInput.ButtonBuffHP", true, false},
                                                        {"GameInput.ButtonBuffMana", false, true},
                                                        {"GameInput.ButtonBean", true, true}};
  for (const auto& [control, heals, givesMana] : kItems) {
    // The save holds one item of each kind, so the first tap uses the stock without a video and
    // the second has to show exactly one.
    for (const int videos : {0, 1}) {
      SCOPED_TRACE(control);
      Player()._HP->curHP = 1;
      Player()._Mana->curMana = 0;
      // Empties the event log, so that the count below belongs to this tap alone.
      driver->TakeEvents();
      Tap(control);
      Step(0.5);
      EXPECT_EQ(Player()._HP->curHP > 1, heals);
      EXPECT_EQ(Player()._Mana->curMana > 0, givesMana);
      EXPECT_EQ(std::ranges::count(TakeEvents("ad"), "video"), videos);
    }
  }
  EXPECT_EQ(Saved().hpItem + Saved().manaItem + Saved().beanItem, 0);
}

TEST_F(Controls, EscapePausesAndResumes) {
  StartFight();
  Type(kEscapeKey);
  const Vec2 enemyAt = Enemy().Position();
  Step(5);
  Type('J');
  EXPECT_EQ(Enemy().Position(), enemyAt);
  EXPECT_EQ(Player().heroState, HeroState::idle);
  // The clock stands at 02:57 after five paused seconds and reaches 02:56 one second after
  // resuming, so the pause has cost no time.
  EXPECT_TRUE(Look().HasText("02:57"));
  Type(kEscapeKey);
  Step(1);
  EXPECT_TRUE(Look().HasText("02:56"));
}

}  // namespace
}  // namespace astrion

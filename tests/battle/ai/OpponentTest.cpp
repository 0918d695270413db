/*
 * Checks how the computer's fighter picks its next action, gives up one it cannot carry out, and
 * finishes one it has begun. Some tests ask it for a decision directly and look at the answer.
 * Others put it in a state and let the duel run until lost health, a sound or its stance shows the
 * result. The last plays long seeded fights and watches how long both fighters stay in one state.
 * Each test starts its duel or fight first, since the helpers reach the fighters through it.
 */
#include <map>

#include "core/tables/Roster.h"
#include "engine/anim/AnimClip.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "support/DuelTest.h"

namespace astrion {
namespace {

using AI = AIController::AI_State;

class Opponent : public DuelTest {
 protected:
  static AIController& Mind() { return *Enemy()._AI; }

  // Resets the action before the update, so that thousands of calls in a row are each a new choice
  // and not the last one carried on.
  static AI Decide() {
    Mind().SetEnabled(true);
    Mind().AI_ResetAction_NotCoolDown();
    Mind().AI_Update();
    return Mind().ai_curState;
  }

  // Lets it think again, already set on this.
  static void SetOn(AI state) {
    Mind().SetEnabled(true);
    Mind().ai_action = true;
    Mind().ai_curState = state;
  }
};

TEST_F(Opponent, ChoosesByWhatThePlayerDoesTheDistanceAndItsMana) {
  using enum AI;
  const struct {
    const char* name;
    HeroState player;
    // Mana is a share of the maximum of 100 set below, so 0.07 leaves 7 points. In that row the
    // charge gets half of the 85 percent that skill_4 leaves, which is 42.5, and the fists get the
    // rest.
    float distance, mana;
    std::map<AI, double> percent;  // what is left over goes to its fists
  } cases[] = {
      {"attacked from near", HeroState::atk_1, 3, 0.5f, {{skill_6_defence, 25}}},
      {"a skill from near", HeroState::skill_4, 6, 0.5f, {}},
      {"attacked from afar",
       HeroState::atk_1,
       12,
       0.5f,
       {{skill_2, 10}, {skill_3, 10}, {skill_4, 20}, {skill_5, 20}}},
      {"a close-up coming", HeroState::skill_2, 12, 0.5f, {{skill_4, 20}, {skill_5, 20}}},
      {"mana to spare",
       HeroState::idle,
       3,
       0.8f,
       {{skill_2, 20}, {skill_3, 20}, {skill_4, 30}, {skill_5, 30}}},
      {"near", HeroState::idle, 8, 0.5f, {}},
      {"afar", HeroState::idle, 12, 0.5f, {{skill_2, 15}, {skill_3, 10}, {skill_4, 15}, {skill_5, 15}}},
      {"afar and poor", HeroState::idle, 12, 0.07f, {{skill_4, 15}, {skill_1_power, 42.5}}},
      // Nothing else is drawn at close range, so once these are drawn they stand.
      {"the player reeling", HeroState::hit_1, 3, 0.5f, {{skill_1_power, 100}}},
      {"the player guarding", HeroState::skill_6_defence, 3, 0.5f, {{skill_7_dash, 100}}},
  };
  constexpr int kDraws = 4000;
  StartDuel();
  // Copies the row, because percent is used up as a running tally.
  for (auto [name, player, distance, mana, percent] : cases) {
    SCOPED_TRACE(name);
    Enemy().node.position = Player().Position() + Vec2{distance, 0};
    Enemy()._Mana->maxMana = 100;
    Enemy()._Mana->subManaOfSkill = {0, 15, 20, 5, 10, 0.1f, 0};
    Enemy()._Mana->curMana = mana * 100;
    Player().heroState = player;
    // A draw takes off 0.025 points, so a choice expected at 20 percent ends at zero after 800
    // draws. One that is not listed starts at zero and goes negative, which fails once it is drawn
    // more than 100 times.
    for (int draw = 0; draw < kDraws; ++draw) percent[Decide()] -= 100.0 / kDraws;
    percent.erase(attack);
    for (const auto& [choice, error] : percent) EXPECT_NEAR(error, 0, 2.5) << "choice " << IndexOf(choice);
  }
}

TEST_F(Opponent, AfterTwoMissesTriesItsQuickSkillsAndThenBacksOffToCharge) {
  StartDuel();
  Enemy().node.position = Player().Position() + Vec2{7, 0};
  for (const auto& [expected, thenCooling] : {std::pair{AI::skill_5, CoolDownState::skill_5},
                                              {AI::skill_4, CoolDownState::skill_4},
                                              {AI::moveBackToPower, CoolDownState::skill_2}}) {
    for (int miss = 0; miss < 2; ++miss) {
      EXPECT_EQ(Decide(), AI::attack);
      Enemy().OnEvent({.name = "e_damage"});
    }
    EXPECT_EQ(Decide(), expected);
    // Cooling the skill just chosen drives the next round to the second choice, and the one after
    // it to backing off.
    Enemy()._CoolDown->UpdateUI_StartCoolDown(thenCooling);
  }
  WaitUntil([] { return Enemy().CheckIsPower(); }, 2);
  EXPECT_GT(Enemy().DistanceToEnemy(), 15);
}

TEST_F(Opponent, ChoosesAgainWhenItCanNoLongerPayForItsSkill) {
  StartDuel();
  Stage({0, 0}, {5, 0});
  Enemy()._Mana->curMana = 0;
  SetOn(AI::skill_3);
  WaitUntil([] { return Lost(Player()) > 0; }, 1.5);
}

TEST_F(Opponent, DashesOnceAndThenAttacks) {
  StartDuel();
  Stage({0, 0}, {11, 0});
  SetOn(AI::skill_7_dash);
  WaitUntil([] { return Lost(Player()) > 0; }, 1.5);
  EXPECT_EQ(Heard(), (Sounds{"blink", "atkHit_1"}));
}

TEST_F(Opponent, GuardsAgainstOneSkillInFourAndThenForItsFullTime) {
  StartDuel();
  Stage({0, 0}, {20, 0});
  const auto guards = [] {
    Mind().AI_ResetAction_NotCoolDown();
    SetOn(AI::attack);
    Mind().EnemyCallWhenUseSkill();
    return Mind().ai_curState == AI::skill_6_defence;
  };
  int count = 0;
  for (int skill = 0; skill < 20000; ++skill) count += guards();
  // 5020 is 25.1 percent of 20000. Chance alone strays by about 61, so 250 allows some four times
  // that.
  EXPECT_NEAR(count, 5020, 250);

  // Draws until it guards, then times that guard: still up after 1.4 seconds, over by 1.7.
  WaitUntil(guards);
  Step(1.4);
  EXPECT_TRUE(Enemy().CheckIsDef());
  Step(0.3);
  EXPECT_EQ(Enemy().heroState, HeroState::moveForward);
  EXPECT_TRUE(Enemy()._CoolDown->CheckIsCoolDownSkill(CoolDownState::skill_6_Defence));
}

// How long a fighter can be in a state for good reason, in seconds of playing.
double LongestStay(const HeroControl& fighter) {
  using enum HeroState;
  if (fighter.IsInAny(skill_1_power, moveForward, moveBack)) return 15;
  return fighter.IsInAny(idle, hit_1, hit_2, skill_6_defence) ? 6 : 3.5;
}

// Finds the orders of commands that no sensible player would try.
void MashKeys(Rng& rng) {
  constexpr std::string_view kKeys = "JJKL UIOPWASD";
  const char key = kKeys[rng.Range(0, static_cast<int>(kKeys.size()))];
  rng.Range(0, 3) == 0 ? Input::KeyDown(key) : Input::KeyUp(key);
}

TEST_F(Opponent, NobodyGetsStuckInSeededFightsAcrossTheRoster) {
  constexpr int kHeroes = Roster::heroes.size(), kEnemies = Roster::enemies.size();
  for (int seed = 0; seed < kEnemies; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    settings.seed = seed;
    const int hero = seed % kHeroes;
    StartFight(Veteran().Party(hero, (hero + 11) % kHeroes), 25, {seed, (seed + 17) % kEnemies});
    const bool isMashing = seed % 3 == 0;
    driver->SetBot(!isMashing);
    Rng rng(seed);

    struct Stay {
      HeroState state;
      double seconds;
    };
    std::map<const HeroControl*, Stay> stays;
    const auto isOver = [&] {
      if (isMashing) MashKeys(rng);
      for (const HeroControl* fighter : {&Player(), &Enemy()}) {
        Stay& stay = stays[fighter];
        const bool goesOn = Match().gameState == StoryModeState::playing && stay.state == fighter->heroState;
        // The stay falls back to zero on a change of state and while the match is not playing, so
        // pauses do not count against the limit.
        stay = {fighter->heroState, goesOn ? stay.seconds + Time::kStep : 0};
        EXPECT_LT(stay.seconds, LongestStay(*fighter))
            << ClassName(*fighter) << " in " << IndexOf(stay.state);
      }
      // A failure ends the wait, or the same complaint would come again with each further step.
      return HasFailure() || Match().isGameOver || Match().gameState == StoryModeState::delayRevival;
    };
    WaitUntil(isOver, 400);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace astrion

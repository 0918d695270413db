/*
 * Plays out single moves of a duel and checks what they cost, what they do and what they leave
 * behind. A test starts a duel, puts the two fighters at chosen distances, triggers skills by key
 * or by direct call, lets time run and then reads health, mana, cooldowns, position and the sounds
 * heard. Several tests go through a table of cases in one duel, so each round sets up again
 * whatever the last one changed. Much of the attention is on states that must end cleanly: a skill
 * cut short, a guard that drops, a fighter revived.
 */
#include <algorithm>

#include "battle/fighter/HeroFxs.h"
#include "battle/skills/SkillControl.h"
#include "core/flow/Controller.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "support/DuelTest.h"

namespace astrion {
namespace {

using Actions = DuelTest;

bool IsCooling(CoolDownState slot) {
  // Looks at the player's slots only, and needs a duel to be running.
  return GameManager::instance->_Player->_CoolDown->CheckIsCoolDownSkill(slot);
}

TEST_F(Actions, ASkillTakesItsShareOfTheManaOrIsRefusedOutright) {
  StartDuel();
  for (const auto& [skill, percent] : {std::pair{2, 15.f}, {3, 20.f}, {4, 5.f}, {5, 10.f}}) {
    SCOPED_TRACE(skill);
    Stage({0, 0}, {9, 0});
    ManaManager& mana = *Player()._Mana;
    const float cost = percent * mana.maxMana / 100;

    // Just short of the price: the cast must be refused with no state change and no cooldown. With
    // the exact price it goes through and leaves nothing.
    mana.curMana = cost - 0.01f;
    Cast(Player(), skill);
    EXPECT_EQ(Player().heroState, HeroState::idle);
    // Skills are numbered from 2 here and cooldown slots from 0, so skill 5 belongs to slot 3.
    EXPECT_FALSE(IsCooling(CoolDownOfSkill(skill - 2)));

    mana.curMana = cost;
    Cast(Player(), skill);
    EXPECT_EQ(mana.curMana, 0);
    EXPECT_TRUE(IsCooling(CoolDownOfSkill(skill - 2)));
  }
}

TEST_F(Actions, ASkillThatIsCutShortIsNeverLetGoNorLeftHanging) {
  const struct {
    const char* name;
    int skill;
    double after;
    std::function<void()> cut;
  } cases[] = {
      {"hit while charging", 3, 0.3, [] { Player().GetHit(0, HitType::hit_0, false); }},
      {"hit between two steps", 2, 0.1, [] { Player().GetHit(0, HitType::hit_1, false); }},
      {"sent idle while charging", 3, 0.3, [] { Player().Idle(); }},
      {"sent idle in the close-up", 2, 0.6, [] { Player().Idle(); }},
      {"killed in the close-up", 2, 0.6, [] { KnockOut(Player()); }},
  };
  StartDuel();
  for (const auto& [name, skill, after, cut] : cases) {
    SCOPED_TRACE(name);
    Stage({0, 0}, {6, 0});
    Cast(Player(), skill);
    Step(after);
    // Taken before the cut, because afterwards the fighter has let go of the skill and it could
    // not be found through him. The Ref turns false if the object is destroyed, so both a
    // destroyed and a deactivated skill pass.
    const Ref<SkillControl> held = Player().tempSkill;
    cut();
    Step(1.5);
    EXPECT_FALSE(Player().tempSkill);
    EXPECT_FALSE(held && held->node.IsActive());
    EXPECT_EQ(Lost(Enemy()), 0);
    // The close-up stops time for the whole match, so a skill cut off there has to start it again.
    EXPECT_FALSE(Match().isSlow);
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(Actions, AHitInTheCloseUpHurtsWithoutKnockingBack) {
  StartDuel();
  Stage({0, 0}, {6, 0});
  Player().Skill_2();
  WaitUntil([] { return Match().isSlow; }, 1);
  EXPECT_EQ(Time::Scale(), 0);
  // The same kind of hit ends this skill when it lands between the steps, as the test above shows;
  // in the close-up it only costs health.
  Player().GetHit(5, HitType::hit_1, true);
  EXPECT_EQ(Lost(Player()), 5);
  EXPECT_TRUE(Player().CheckIsSkill_2());
}

TEST_F(Actions, AGuardStopsAComboAndDropsAfterTwoSecondsThoughStillHeld) {
  StartDuel();
  Stage({0, 0}, {2, 0});
  Input::KeyDown('L');
  const auto swingUntilTheGuardDrops = [] {
    // The condition has a side effect: whenever it is asked, the opponent is told to attack, which
    // keeps the blows coming until the guard's cooldown begins.
    Enemy().Attack();
    return IsCooling(CoolDownState::skill_6_Defence);
  };
  WaitUntil(swingUntilTheGuardDrops, 2.2);
  EXPECT_EQ(Lost(Player()), 0);
  ExpectAt(Player(), {0, 0});
  EXPECT_NEAR(Player()._Mana->Fraction(), 0.9f, 0.005f);
  // Shows that the combo did reach the player, without which the lack of damage would prove
  // little.
  EXPECT_TRUE(std::ranges::count(Heard(), "atkHit_2"));

  Step(0.1);
  // The key has not been released, and the guard must not go up again by itself.
  EXPECT_FALSE(Player().CheckIsDef());
  EXPECT_FALSE(Player()._HP->isImmortal);
}

TEST_F(Actions, AGuardThatRunsOutOfManaDropsWithoutACoolDown) {
  StartDuel();
  // Enough to raise the guard, but gone within about a second, well before the two-second limit
  // that would start the cooldown.
  Player()._Mana->curMana = 1;
  Input::KeyDown('L');
  Step(0.1);
  EXPECT_TRUE(Player().CheckIsDef());
  Step(1);
  EXPECT_EQ(Player().heroState, HeroState::idle);
  EXPECT_FALSE(IsCooling(CoolDownState::skill_6_Defence));
}

TEST_F(Actions, PoweringUpIsFasterOnAFullStreakEvenForOneSetUpWhileTimeStoodStill) {
  for (const auto& [streak, start, gain] : {std::tuple{4, 0.5f, 0.09f}, {5, 1.f, 0.15f}}) {
    StartDuel();
    Controller::instance->countWinSteak = streak;
    // The starting mana is handed out at time scale zero, so it must not depend on time passing.
    Time::SetScale(0);
    Player()._Mana->GetMana();
    Time::SetScale(1);
    EXPECT_EQ(Player()._Mana->Fraction(), start);

    Player()._Mana->curMana = 0;
    // Throws away what was heard so far, so that the comparison below sees only the sounds of
    // powering up.
    Heard();
    Input::KeyDown(' ');
    Step(1);
    EXPECT_NEAR(Player()._Mana->Fraction(), gain, 0.005f);
    EXPECT_EQ(Heard(), Sounds{"powerLoop"});
  }
}

TEST_F(Actions, ThePlayersFirstSwingPutsOutItsAuraWhereTheOpponentsKeepsBurning) {
  const auto isGlowing = [](const HeroControl& fighter) {
    return std::ranges::any_of(fighter.heroFxs->objPower, [](const Node* aura) { return aura->IsActive(); });
  };
  StartDuel();
  Stage({0, 0}, {4, 0});
  // Both auras are lit by hand, so the two swings start from the same state and any difference
  // comes from who swings.
  for (HeroControl* fighter : {&Player(), &Enemy()}) fighter->heroFxs->Power_ShowFx();
  Type('J');
  Enemy().Attack();
  EXPECT_EQ(Player().heroState, HeroState::atk_1);
  EXPECT_EQ(Enemy().heroState, HeroState::atk_1);
  EXPECT_FALSE(isGlowing(Player()));
  EXPECT_TRUE(isGlowing(Enemy()));
}

TEST_F(Actions, ADashGoesAtTheTargetOrTheWayOfFlightAndSlipsPastANearGuard) {
  const struct {
    const char* name;
    float distance;
    bool isGuarding;
    Vec2 flying, dash;
  } cases[] = {
      {"from a standstill", 12, false, {}, {5, 0}}, {"flying away", 12, false, {0, 1}, {0, 5}},
      {"at a near guard", 3, true, {}, {4, 0}},     {"at a far guard", 12, true, {}, {5, 0}},
      {"from a guard", 3, true, {-1, 0}, {-5, 0}},
  };
  StartDuel();
  for (const auto& [name, distance, isGuarding, flying, dash] : cases) {
    SCOPED_TRACE(name);
    Stage({0, 0}, {distance, 0});
    if (isGuarding) Enemy().Skill_6_DefenceDown();
    Player().HeroMove(flying);
    // Read after HeroMove, so that any movement it causes is not counted as part of the dash.
    const Vec2 start = Player().Position();
    Player().Skill_7_Dash();
    Step(0.2);
    ExpectAt(Player(), start + dash);
    // Lowers the guard for the next case, which may expect an opponent without one.
    Enemy().Skill_6_DefenceUp();
  }
}

TEST_F(Actions, ItemsRestoreTheirShareUpToTheMaximumAndOnlyForThePlayer) {
  const struct {
    void (HeroControl::*use)();
    // An item gives back half of the maximum, so 0.4 becomes 0.9, while the bean fills both bars
    // and stops at 1.
    float health, mana;  // from 0.4 each
  } cases[] = {
      {&HeroControl::BuffHP_ByHPItem, 0.9f, 0.4f},
      {&HeroControl::BuffMana_ByManaItem, 0.4f, 0.9f},
      {&HeroControl::BuffManaAndHP_BeanItem, 1, 1},
  };
  StartDuel();
  Stage({0, 0}, {9, 0});
  for (const auto& [use, health, mana] : cases) {
    for (HeroControl* fighter : {&Player(), &Enemy()}) {
      fighter->_HP->curHP = kTough * 4 / 10;
      fighter->_Mana->curMana = fighter->_Mana->maxMana * 0.4f;
      (fighter->*use)();
      // For the opponent the same call must change nothing, hence the unchanged 0.4.
      EXPECT_NEAR(fighter->_HP->curHP, kTough * (fighter->CheckIsPlayer() ? health : 0.4f), 1);
      EXPECT_FLOAT_EQ(fighter->_Mana->Fraction(), fighter->CheckIsPlayer() ? mana : 0.4f);
    }
  }
}

TEST_F(Actions, ARevivedFighterIsWholeAgainAndHearsEachEventOnce) {
  StartDuel();
  Stage({0, -8}, {6, -8});
  Player().Skill_3();
  KnockOut(Player());
  WaitUntil([] { return !Player().IsEnabled(); }, 3);
  Player().Revival();
  // Init runs a second time on the same fighter. It must clear the cooldown of the skill used
  // before the defeat and must not leave him subscribed twice.
  Player().Init(&Match(), Match()._Output, HeroType::player, 0);
  EXPECT_FALSE(IsCooling(CoolDownState::skill_3));
  EXPECT_TRUE(Player()._XBox->box->IsEnabled());

  Heard();
  Player().Skill_4();
  Settle();
  // A doubled subscription would fire the skill's event twice and give two shots.
  EXPECT_EQ(std::ranges::count(Heard(), "shoot"), 1);
}

}  // namespace
}  // namespace astrion

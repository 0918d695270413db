/*
 * Covers the fighters and skills that depart from the common rules, mostly by running one scenario
 * on an exceptional class and on an ordinary one. StartDuel is called again inside the loops to
 * swap the fighters, so Player() and Enemy() have to be asked for anew after it. Hits, events and
 * mishaps are injected by hand at a chosen moment, which keeps the outcome independent of the AI.
 */
#include "engine/anim/AnimClip.h"
#include "support/DuelTest.h"

namespace astrion {
namespace {

using SpecialClasses = DuelTest;

TEST_F(SpecialClasses, AThrowCarriesMostFightersPastTheAttackerButNotAll) {
  // A throw is 15 units long. From 2 it leads past the attacker to -13 or, for PlayerOrvine, away
  // from it to 17. An end at 2 means the fighter was not moved, and then no sound is due either.
  const struct {
    const char *hero, *enemy;
    bool isHeroThrown;
    float endsAt;  // from 2, with the attacker at 0
    Sounds sounds;
  } cases[] = {
      {"Tavrin", "Enemy_0_Lizard", true, -13, {"atkHit_3"}},
      {"PlayerOrvine", "Enemy_0_Lizard", true, 17, {"atkHit_3"}},
      {"Player_17_Gravik_17", "Enemy_0_Lizard", true, 2, {}},
      {"Tavrin", "Enemy_0_Lizard", false, -13, {"atkHit_3"}},
      {"Tavrin", "PlayerTut", false, 2, {}},
  };
  for (const auto& [hero, enemy, isHeroThrown, endsAt, sounds] : cases) {
    SCOPED_TRACE(isHeroThrown ? hero : enemy);
    StartDuel(hero, enemy);
    Stage({isHeroThrown ? 2 : 0, 0}, {isHeroThrown ? 0 : 2, 0});
    HeroControl& thrown = isHeroThrown ? Player() : Enemy();
    thrown.GetHit(7, HitType::hit_2, false);
    Settle();
    ExpectAt(thrown, {endsAt, 0});
    // Whoever is thrown ends up facing the attacker at 0: to the right from -13, to the left from
    // 2 or 17.
    EXPECT_EQ(thrown.rightFace, endsAt < 0);
    EXPECT_EQ(Lost(thrown), 7);
    EXPECT_EQ(Heard(), sounds);
  }
}

TEST_F(SpecialClasses, GravikSeventeensThrowingSwingIsOnlyALightHit) {
  for (const auto& [hero, reaction] :
       {std::pair{"Tavrin", HeroState::hit_2}, {"Player_17_Gravik_17", HeroState::hit_0}}) {
    StartDuel(hero);
    Stage({0, 0}, {1, 0});
    Player().Attack();
    WaitUntil([] { return Player()._ZBox->heroBeHit.has_value(); }, 1);
    // Both heroes get the same event with the same payload, so the difference in reaction comes
    // from the class alone.
    Player().OnEvent({.name = "e_damage", .payload = 2});
    EXPECT_EQ(Enemy().heroState, reaction) << hero;
  }
}

TEST_F(SpecialClasses, OnlyDassoNeedsAMomentAfterBeingThrown) {
  for (const auto& [enemy, pauses] : {std::pair{"EnemyDasso", true}, {"EnemyZuvio", false}}) {
    StartDuel("Tavrin", enemy);
    Enemy()._AI->AI_ResetAction_NotCoolDown();
    Enemy().GetHit(1, HitType::hit_2, false);
    Settle();
    EXPECT_EQ(Enemy()._AI->ai_CurTime >= 0.7f, pauses) << enemy;
  }
}

TEST_F(SpecialClasses, TheTutorialOpponentHasFourTimesTheHealth) {
  StartDuel();
  // The number is copied because the next StartDuel replaces this enemy.
  const int usual = Enemy()._HP->maxHP;
  StartDuel("Tavrin", "PlayerTut");
  EXPECT_EQ(Enemy()._HP->maxHP, 4 * usual);
  EXPECT_EQ(Enemy()._HP->curHP, 4 * usual);
}

TEST_F(SpecialClasses, QuarnsFireBurstMakesItsTargetSolidForAWhile) {
  StartDuel("PlayerQuarnVyr1");
  Stage({-4, 0}, {4, 0});
  const Box& body = *Enemy()._XBox->box;

  // Without mana the skill must do nothing. The second Stage makes it affordable again, as the
  // next cast takes effect.
  Player()._Mana->curMana = 0;
  Player().Skill_3();
  EXPECT_TRUE(body.isTrigger);

  Stage({-4, 0}, {4, 0});
  Player().Skill_3();
  EXPECT_FALSE(body.isTrigger);
  Step(5);
  EXPECT_TRUE(body.isTrigger);
  // The damage comes in nine equal parts, each rounded down: 100 would cost 11 * 9 = 99.
  EXPECT_EQ(Lost(Enemy()), Player()._Atk->ReturnDamageAtk(DamageState::skill_3) / 9 * 9);
}

TEST_F(SpecialClasses, BodySkillsCloseTheDistanceAndKnockBack) {
  const struct {
    const char* enemy;
    int skill;
    DamageState damage;
  } cases[] = {
      {"Enemy_10_Fat", 3, DamageState::normalAttack},
      {"Enemy_11_Bald", 3, DamageState::skill_3},
      {"Enemy_13_India", 2, DamageState::skill_3},
  };
  // The charger starts 15 units off, at (12, 9). Its distance from the origin, where the player
  // stood, is read as soon as the knock-back begins, so it shows that the body itself arrived.
  for (const auto& [enemy, skill, damage] : cases) {
    SCOPED_TRACE(enemy);
    StartDuel("Tavrin", enemy);
    Stage({0, 0}, {12, 9});
    Cast(Enemy(), skill);
    WaitUntil([] { return Player().CheckIsHit_1(); }, 3);
    EXPECT_LE(Length(Enemy().Position()), 2);
    EXPECT_EQ(Lost(Player()), Enemy()._Atk->ReturnDamageAtk(damage));
  }
}

TEST_F(SpecialClasses, AChargeHurtsNobodyOnceItsTargetHasLeftOrEitherHasFallen) {
  const std::pair<const char*, std::function<void()>> mishaps[] = {
      {"the target steps aside", [] { Player().node.position.y += 8; }},
      {"the target falls", [] { Player().Die(); }},
      {"the charger falls", [] { Enemy().Die(); }},
  };
  for (const auto& [name, mishap] : mishaps) {
    SCOPED_TRACE(name);
    StartDuel("Tavrin", "Enemy_11_Bald");
    Stage({-10, -8}, {10, -8});
    Enemy().Skill_3();
    // Once x drops below 10 the charge is under way. A mishap before that would only test a skill
    // that had not begun.
    WaitUntil([] { return Enemy().Position().x < 10; }, 3);
    mishap();
    Step(1);
    EXPECT_EQ(Lost(Player()), 0);
    EXPECT_EQ(Enemy().heroState, Enemy().isDead ? HeroState::die : HeroState::idle);
  }
}

}  // namespace
}  // namespace astrion

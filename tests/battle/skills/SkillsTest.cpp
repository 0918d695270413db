/*
 * Checks what skills do from the caster's hands until they return to their pool: whom they hurt,
 * how much, how they fly, and what shields, walls and auras show. Hold puts a skill in the
 * player's hands, and Cast also waits and lets it go. The tests then step time and read the damage
 * off the opponent's health. Face comes before a measured cast, because it restores the health
 * that Dealt subtracts from.
 */
#include "battle/fighter/AtkManager.h"
#include "battle/fighter/HeroFxs.h"
#include "battle/fighter/HitBoxes.h"
#include "battle/fighter/HitController.h"
#include "battle/skills/Skills.h"
#include "core/looks/Looks.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "support/BattleTest.h"
#include "templates/effects/Effects.h"

namespace astrion {
namespace {

using enum SkillEffect;

class Skills : public BattleTest {
 protected:
  static constexpr int kHealth = 100000;

  void SetUp() override {
    StartSparring();
    Face({8, 0});
  }

  // Stands the player in the middle of the arena and a fresh opponent so far from it.
  static void Face(Vec2 apart) {
    Player().node.position = {0, 5};
    Enemy().node.position = Player().Position() + apart;
    Enemy()._HP->curHP = Enemy()._HP->maxHP = kHealth;
    Enemy().HeroLookAtEnemy_Force();
  }

  // Also records the skill as the player's own, which is how a blow to the player can take it out
  // of the hands again.
  static SkillControl& Hold(SkillEffect effect) {
    SkillControl& skill = SkillControl::Spawn(Effects::Skill(effect));
    skill.Init(Player(), Enemy(), Player().Position());
    Player().tempSkill = skill;
    return skill;
  }

  SkillControl& Cast(SkillEffect effect) {
    SkillControl& skill = Hold(effect);
    Step(0.6);
    skill.StartMove();
    return skill;
  }

  static int Dealt() { return kHealth - Enemy()._HP->curHP; }
  static int Damage(DamageState skill) { return Player()._Atk->ReturnDamageAtk(skill); }
  // A pooled object outlives its use, so the tests may still ask about a skill that has gone back.
  // An active node marks one that is out.
  static bool IsOut(const Component& pooled) { return pooled.node.IsActive(); }
  static auto Sparks() {
    return std::ranges::count_if(Scenes::Root().GetAllInChildren<HitController>(),
                                 [](const HitController* spark) { return IsOut(*spark); });
  }
};

TEST_F(Skills, EachHitsOnceFromAnyAngleAndGoesBackToItsPool) {
  const struct {
    std::vector<SkillEffect> effects;
    DamageState damage;
    HeroState reaction;
    // The first kind stays out after its hit and could strike again; the second goes back to its
    // pool with the hit.
    bool isSpentByItsHit;
  } kinds[] = {
      {{sunOrb, vortex, eclipse, comet, bladeWave, drill, cyclone, thunderBall, beam, lightning, helix},
       DamageState::skill_2,
       HeroState::hit_1,
       false},
      {{bolt, volley, shards, star, chakram, pulse, wisps}, DamageState::skill_5, HeroState::hit_0, true},
  };
  for (const auto& kind : kinds) {
    for (const SkillEffect effect : kind.effects) {
      for (const Vec2& apart : {Vec2{8, 0}, Vec2{-8, 0}, Vec2{-7, -3}, Vec2{9, 4}}) {
        SCOPED_TRACE(Effects::Skill(effect).Path() + " at " + std::to_string(AngleOf(apart)));
        Face(apart);
        SkillControl& skill = Cast(effect);
        WaitUntil([] { return Dealt() > 0; }, 1);
        EXPECT_EQ(Enemy().heroState, kind.reaction);
        EXPECT_EQ(IsOut(skill), !kind.isSpentByItsHit);
        EXPECT_EQ(Sparks(), 1);

        // The damage is compared again after two more seconds, so a second hit by a skill that
        // flew on would show up here.
        Step(2);
        EXPECT_EQ(Dealt(), Damage(kind.damage));
        EXPECT_FALSE(IsOut(skill));
        EXPECT_EQ(Sparks(), 0);
      }
    }
  }
}

TEST_F(Skills, OnlyABeamHurtsWhileItIsHeld) {
  for (const auto& [effect, hurts] :
       {std::pair{sunOrb, false}, {bolt, false}, {muzzleFlash, false}, {beam, true}}) {
    // The target stands almost in the hands, so whatever can hurt while held gets its chance.
    Face({0.3f, 0});
    SkillControl& skill = Hold(effect);
    Step(0.5);
    EXPECT_EQ(Dealt() > 0, hurts) << skill.node.name;
    // The muzzle flash ends by itself within the half second, so the Despawn below reaches it when
    // it has already gone.
    EXPECT_EQ(IsOut(skill), effect != muzzleFlash) << skill.node.name;
    skill.Despawn();
  }
}

TEST_F(Skills, OneLetGoWithTheHandsPastItsTargetFliesForwardAndHits) {
  for (const SkillEffect effect : {comet, bolt, beam}) {
    for (const float gap : {0.2f, 1.f, -1.f, 1.6f}) {
      SCOPED_TRACE(Effects::Skill(effect).Path() + " at " + std::to_string(gap));
      Face({gap, 0});
      // The direction has to come from where the fighters stand. Taken from the skill to its
      // target, it would point backwards once the hands are past him.
      const float forward = gap > 0 ? 1 : -1;
      SkillControl& skill = Hold(effect);
      skill.node.position += Looks::kCastPoint * Vec2{-forward, 1};
      skill.speed = 0;  // let go by an animation, it meets its target before its first step
      skill.StartMove();
      EXPECT_EQ(skill.dir, Vec2(forward, 0));
      Step(0.1);
      EXPECT_GT(Dealt(), 0);
      skill.Despawn();
      Step(1);
    }
  }
}

TEST_F(Skills, OneLetGoAtTheMiddleOfItsTargetStillFliesOff) {
  // With both on one spot the difference between them is zero and gives no direction, yet the
  // skill must not hang there.
  Face({0, 0});
  SkillControl& skill = Cast(comet);
  Step(2);
  EXPECT_FALSE(IsOut(skill));
}

TEST_F(Skills, AHeldSkillGrowsWhileTimeStandsStillButAThrownOneWaits) {
  SkillControl& thrown = Cast(bolt);
  SkillControl& held = Hold(sunOrb);
  Time::SetScale(0);
  Step(1.1);
  EXPECT_EQ(held.node.scale, Vec2(1, 1));
  // No step passes between the bolt's release and the stop of time, so it must still be exactly
  // where it was spawned.
  EXPECT_EQ(thrown.node.position, Player().Position());
}

TEST_F(Skills, AFireBurstSharesOutItsDamageAndTheBodyItStruckIsSoftAgainAfterItHasGone) {
  Box& body = *Enemy()._XBox->box;
  // Makes the body solid by hand, so that its turning back into a trigger can be seen below.
  body.isTrigger = false;
  SkillControl& burst = Cast(fireBurst);
  WaitUntil([&] { return !IsOut(burst); }, 2);
  // Nine shares, each rounded down: a damage of 100 would give 9 times 11, which is 99.
  EXPECT_EQ(Dealt(), Damage(DamageState::skill_3) / 9 * 9);
  EXPECT_FALSE(body.isTrigger);
  WaitUntil([&] { return body.isTrigger; }, 1);
}

TEST_F(Skills, OneReturnedEarlyLeavesItsCastersHandsAndDoesNotCutItsNextUseShort) {
  SkillControl& first = Hold(fireBurst);
  Step(1);
  Player().GetHit(1, HitType::hit_0, false);
  EXPECT_FALSE(IsOut(first));
  EXPECT_FALSE(Player().tempSkill);
  Step(0.5);

  SkillControl& second = Hold(fireBurst);
  // The rest proves nothing unless the pool hands back the same object. A timer left from its
  // first use, begun 1.5 seconds earlier, could then end the second one too soon.
  ASSERT_EQ(&second, &first);
  Step(2);
  EXPECT_TRUE(IsOut(second));
}

TEST_F(Skills, AShieldFlashesWhenItIsStruckAndGoesWithTheGuard) {
  HeroFxs& fxs = *Enemy().heroFxs;
  const auto shows = [&](HeroFxs::Shield form) { return fxs.objDefence[form]->node.IsActive(); };
  Enemy().Skill_6_DefenceDown();
  Cast(bolt);
  EXPECT_TRUE(shows(HeroFxs::raised));
  EXPECT_FALSE(shows(HeroFxs::struck));

  WaitUntil([&] { return shows(HeroFxs::struck); }, 1);
  Step(0.3);
  EXPECT_EQ(Dealt(), 0);

  Enemy().Skill_6_DefenceUp();
  EXPECT_FALSE(shows(HeroFxs::raised) || shows(HeroFxs::struck) || fxs.box->IsEnabled());
}

TEST_F(Skills, AFighterThrownAtAWallSplashesAwayFromItWhicheverWayItFaces) {
  for (const Vec2& way : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    Face(way * 2.f);
    // Moves both towards the wall with the opponent in front: for the way right, the player goes
    // to 20, 5 and the opponent to 22, 5. The blow then throws him on towards that wall.
    for (HeroControl* fighter : {&Player(), &Enemy()}) fighter->node.position += way * Vec2{20, 5};
    Enemy().GetHit(1, HitType::hit_1, false);
    WaitUntil([] { return Enemy().WallReached() != WallState::none; }, 1);
    const Affine splash = Enemy().node.FindChild("impact")->WorldTransform();
    EXPECT_GT(Dot(splash.origin - Enemy().Position(), way), 1);
    // Compares the splash's own x axis as the world sees it, so a flip inherited from the
    // fighter's facing counts. It must point away from the wall and keep a length of 1.
    EXPECT_LT(Distance(splash * Vec2{1, 0} - splash.origin, -way), 0.01f) << way.x << " " << way.y;
    Step(2);
  }
}

TEST_F(Skills, PoweringUpShowsTheAuraOfTheIntroUntilItEnds) {
  const HeroFxs& fxs = *Player().heroFxs;
  const auto auras = [&] { return std::ranges::count_if(fxs.objPower, &Node::IsActive); };
  EXPECT_EQ(auras(), 0);
  Player().Skill_1_PowerDown();
  EXPECT_EQ(auras(), 1);
  // One aura is lit, and it must be the one that rand picked, not just any.
  EXPECT_TRUE(fxs.objPower[fxs.rand]->IsActive());
  Player().Skill_1_PowerUp();
  EXPECT_EQ(auras(), 0);
}

}  // namespace
}  // namespace astrion

/*
 * Plays staged duels and checks what blows, lunges and knock-backs do to both fighters. StartDuel
 * comes first, because Player() and Enemy() refer to the duel it sets up. Stage then places the
 * player at its first point and the enemy at its second, and the loops count on it to clear the
 * losses and sounds that Lost and Heard report. Settle lets a move run out before its result is
 * read.
 */
#include "engine/gfx/Stage.h"
#include "support/DuelTest.h"

namespace astrion {
namespace {

using Melee = DuelTest;

TEST_F(Melee, AComboLandsThreeTimesAtAnyAngleAndFromAnywhereWithinALunge) {
  StartDuel();
  for (const float distance : {0.2f, 2.5f, 4.5f}) {
    for (float angle = 0; angle < 360; angle += 45) {
      SCOPED_TRACE(testing::Message() << distance << " away at " << angle << " degrees");
      Stage({0, 5}, Vec2{0, 5} + Direction(angle) * distance);
      Player()._Mana->curMana = 0;
      Combo(Player());
      EXPECT_EQ(Lost(Enemy()), 3 * Player()._Atk->atk);
      EXPECT_FLOAT_EQ(Player()._Mana->Fraction(), 0.1f);
    }
  }
}

TEST_F(Melee, AFighterLeansTowardItsTargetAndStaysUpright) {
  StartDuel();
  for (const float angle : {0.f, 60.f, 120.f, 180.f, 240.f, 300.f}) {
    Stage({0, 0}, Direction(angle) * 5.f);
    const Affine drawn = Player().parentAnim->WorldTransform();
    // The art points along its own -x. Turned alone, it would hang upside down when aimed at +x,
    // so the next check also demands that up stays up.
    EXPECT_LT(Distance(drawn.Along({-1, 0}), Direction(angle)), 0.001f) << angle;
    EXPECT_GT(drawn.Along({0, 1}).y, 0) << angle;
  }
}

// Else the body of the one that is hit can cover the fist or the cast that hits it.
TEST_F(Melee, WhoeverStrikesIsDrawnInFrontOfItsOpponent) {
  StartDuel();
  const auto isPlayerInFront = [] {
    // Plain Stage names the helper that places the fighters here, so the class needs its full
    // name.
    return astrion::Stage::PlacementOf(Player().node).order > astrion::Stage::PlacementOf(Enemy().node).order;
  };
  for (const bool isPlayer : {true, false, true}) {
    Stage({0, 0}, {2, 0});
    HeroControl& striker = isPlayer ? Player() : Enemy();
    striker.Attack();
    EXPECT_EQ(isPlayerInFront(), isPlayer);
    Settle();
    Cast(striker, 4);
    EXPECT_EQ(isPlayerInFront(), isPlayer);
  }
}

TEST_F(Melee, ALungeStopsShortOfItsTargetAndIsHalvedAgainstOneWhoSwingsToo) {
  StartDuel();
  // The figures fit a lunge that ends one unit short of the target and is at most 2.5 long: 3 - 1
  // = 2, and 0.5 - 1 = -0.5, a step back. Against a swing, 2.5 / 2 = 1.25.
  const struct {
    float distance;
    bool isMet;
    float lunge;
  } cases[] = {{10, false, 2.5f}, {3, false, 2}, {0.5f, false, -0.5f}, {10, true, 1.25f}};
  for (const auto& [distance, isMet, lunge] : cases) {
    Stage({0, 0}, {distance, 0});
    if (isMet) Enemy().Attack();
    Player().Attack();
    Settle();
    ExpectAt(Player(), {lunge, 0});
  }
}

TEST_F(Melee, AComboSoundsEachHitAndBeginsAgainIfItsWindowIsMissed) {
  StartDuel();
  Stage({0, 0}, {2, 0});
  Player().Attack();
  Settle();
  Combo(Player());
  EXPECT_EQ(Heard(), (Sounds{"atkHit_1", "atkHit_1", "atkHit_2", "atkHit_3"}));
}

TEST_F(Melee, AFighterWhoIsHitLosesTheBlowItWasAboutToLand) {
  StartDuel("Player_17_Gravik_17");  // whose swing goes on through a throw
  Stage({0, 0}, {1, 0});
  Player().Attack();
  // By now the swing has its victim but has not hurt it. Interrupted any sooner, there would be no
  // pending blow to lose.
  WaitUntil([] { return Player()._ZBox->heroBeHit.has_value(); }, 1);
  Player().GetHit(1, HitType::hit_2, false);
  Settle();
  EXPECT_EQ(Lost(Enemy()), 0);
}

TEST_F(Melee, AKnockBackReboundsFromWallsAndSlidesAlongTheFloor) {
  StartDuel();
  // The flight is 15 units long, folded back at x = 28 or -28 and at y = 18: from (22, 14) it
  // would reach (31, 26), so it ends at (25, 10). The floor at y = -8 only turns it: 5 units down
  // to x = -3, then the other 10 along to -13.
  const struct {
    const char* name;
    Vec2 from, direction, to;
    int thuds;
  } cases[] = {
      {"open sky", {0, 0}, {1, 0}, {15, 0}, 0},
      {"right wall", {23, 0}, {1, 0}, {18, 0}, 1},
      {"left wall, rising", {-24, 0}, {-0.8f, 0.6f}, {-20, 9}, 1},
      {"top", {0, 14}, {0.6f, 0.8f}, {9, 10}, 1},
      {"floor", {0, -4}, {-0.6f, -0.8f}, {-13, -8}, 1},
      {"top, then right wall", {22, 14}, {0.6f, 0.8f}, {25, 10}, 2},
  };
  for (const auto& [name, from, direction, to, thuds] : cases) {
    SCOPED_TRACE(name);
    Stage(from - direction, from);
    Enemy().GetHit(1, HitType::hit_1, false);
    Settle();
    ExpectAt(Enemy(), to, 1.5f);  // a wall is noticed up to a step late
    EXPECT_EQ(std::ranges::count(Heard(), "hit"), thuds);
  }
}

TEST_F(Melee, ASecondHeavyHitHurtsButOnlyALightOneReplacesTheKnockBack) {
  StartDuel();
  // 16 is the full 15 units from x = 1, as if the second heavy hit had not pushed at all.
  for (const auto& [second, endsNear] : {std::pair{HitType::hit_1, 16.f}, {HitType::hit_0, 6.f}}) {
    Stage({0, 0}, {1, 0});
    Enemy().GetHit(1, HitType::hit_1, false);
    Step(0.1);
    Enemy().GetHit(1, second, false);
    Settle();
    ExpectAt(Enemy(), {endsNear, 0}, 0.1f);
    EXPECT_EQ(Lost(Enemy()), 2);
  }
}

TEST_F(Melee, TheFallenDropToTheFloorAndTakeNoMoreContacts) {
  StartDuel();
  Stage({3, 9}, {0, 5});
  HeroControl& fallen = Enemy();
  fallen.GetHit(1, HitType::hit_1, false);
  fallen.GetHit(kTough, HitType::hit_1, false);
  EXPECT_FALSE(fallen._XBox->box->IsEnabled());
  // A late call to Idle must not raise the dead: the state is still die below.
  fallen.Idle();
  WaitUntil([&] { return !fallen.IsEnabled(); }, 4);

  EXPECT_EQ(fallen.heroState, HeroState::die);
  ExpectAt(fallen, {-0.2f, -8});
  EXPECT_EQ(fallen.parentAnim->WorldTransform().Along({-1, 1}), Vec2(1, 1)) << "upright, facing its victor";
}

}  // namespace
}  // namespace astrion

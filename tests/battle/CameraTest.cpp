/*
 * Tests what the battle camera shows: both fighters, a knocked back or falling one, and close-ups
 * that overlap or end during a pause. The fixture places the fighters, lets the camera settle,
 * then reads position, size and view from the main camera. Sizes are compared with 7, the normal
 * view, and 5, the close-up.
 */
#include "battle/camera/CameraControl.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/FollowCamera.h"
#include "engine/time/Time.h"
#include "support/DuelTest.h"

namespace astrion {
namespace {

class BattleCamera : public DuelTest {
 protected:
  static CameraControl& Control() { return *Match()._Cam; }
  static Vec2 Centre() { return Camera::main->node.position; }
  static bool IsFollowing() { return Control().node.Get<FollowCamera>()->IsEnabled(); }

  // Moves both fighters at once, asks for a new framing and gives the camera two seconds to
  // settle, so that checks afterwards see a camera at rest.
  void Stand(Vec2 player, Vec2 enemy) {
    Player().node.position = player;
    Enemy().node.position = enemy;
    Player().ChangeOffsetCamWindow();
    Step(2);
  }

  // Checks frame by frame, since a fighter who leaves the view for a moment would be missed by one
  // look at the end. A failed ASSERT leaves this helper but not the test that called it.
  void ExpectInViewFor(double seconds, const HeroControl& fighter) {
    for (int frame = 0; frame < seconds * Time::kStepsPerSecond; ++frame) {
      driver->Frame();
      ASSERT_TRUE(Camera::main->View().Contains(fighter.Position()))
          << "frame " << frame << " at " << settings.size.x;
    }
  }
};

TEST_F(BattleCamera, KeepsBothFightersWholeAndFromUnderTheBars) {
  // The places include both orders of the fighters, corners of the arena and a pair just 1 apart.
  // They follow one another without a restart, so the camera also has to travel from each framing
  // to the next.
  const std::pair<Vec2, Vec2> kPlaces[] = {{{-7, 0}, {7, 8}},     {{7, 8}, {-7, 0}},    {{28, 18}, {14, 10}},
                                           {{-28, -8}, {-14, 0}}, {{28, 18}, {27, 18}}, {{3, 14}, {0, 0}}};
  constexpr float kHalfFighter = 1.5f, kBars = 1.8f;
  for (const Vec2& size : kWindowSizes) {
    settings.size = size;
    StartSparring();
    for (const auto& [player, enemy] : kPlaces) {
      Stand(player, enemy);
      Rect clear = Camera::main->View();
      // Shrinks the view by half a fighter on each side and by the bars at the top as well: a view
      // reaching up to y = 7 leaves 7 - 1.5 - 1.8 = 3.7 for a fighter's centre.
      clear = {clear.min + kHalfFighter, clear.max - Vec2{kHalfFighter, kHalfFighter + kBars}};
      EXPECT_TRUE(clear.Contains(player) && clear.Contains(enemy))
          << player.x << " " << enemy.x << " " << size.x;
    }
  }
}

TEST_F(BattleCamera, StaysWithThePlayerWhenTheOpponentIsFarOff) {
  StartSparring();
  Stand({-10, 2}, {25, 0});
  // The midpoint of -10 and 25 would be 7.5. The camera instead stops 7 times widestView to the
  // right of the player, who therefore stays in sight while the opponent may not.
  EXPECT_NEAR(Centre().x, -10 + 7 * Control().widestView, 0.01);
}

TEST_F(BattleCamera, WidensForAKnockBackAndClosesAgain) {
  for (const Vec2& size : kWindowSizes) {
    settings.size = size;
    StartDuel();
    for (const Vec2& way : {Vec2{2, 0}, {-2, 0}, {1.5f, 1.3f}}) {
      Stage({0, 0}, way);
      Stand({0, 0}, way);
      Step(2);
      // From the second direction on, this also proves that the view has closed again after the
      // previous knock-back, which had widened it beyond 8.
      EXPECT_NEAR(Camera::main->orthographicSize, 7, 0.01);
      Enemy().GetHit(1, HitType::hit_1, false);
      ExpectInViewFor(1, Enemy());
      EXPECT_GT(Camera::main->orthographicSize, 8);
    }
  }
}

TEST_F(BattleCamera, GoesWithAPlayerWhoIsThrownOutOfTheOpponentsCloseUp) {
  StartDuel();
  Stage({-3, 0}, {3, 0});
  Stand({-3, 0}, {3, 0});
  Cast(Enemy(), 2);
  // The second is counted from the moment the hit lands, when the camera is still busy with the
  // opponent's close-up.
  WaitUntil([] { return Player().CheckIsHit_1(); });
  ExpectInViewFor(1, Player());
}

TEST_F(BattleCamera, ShowsWhoeverFallsLandingClearOfTheButtons) {
  for (const bool isPlayer : {true, false}) {
    StartSparring();
    Stand({-7, 2}, {7, 2});
    HeroControl& fighter = isPlayer ? Player() : Enemy();
    KnockOut(fighter);
    // Waiting for the lower wall makes the check happen at the landing, not during the fall.
    WaitUntil([&] { return fighter.WallReached() == WallState::downWall; });
    EXPECT_TRUE(Rect::Around(Centre(), {2, 9}).Contains(fighter.Position())) << isPlayer;
  }
}

TEST_F(BattleCamera, ACloseUpThatBeginsBeforeTheLastHasReturnedStillReturns) {
  StartSparring();
  Stand({-4, 0}, {4, 0});
  // After 0.1 seconds the camera is still on its way back when the second close-up starts. Had
  // that one remembered the halfway view as its way home, size and centre would not be 7 and 0 at
  // the end. The longer second gap lets the return finish.
  for (const double secondsBetween : {0.1, 1.0}) {
    Control().ChangeOffSetCamWin_SlowMotion(true, {-4, 0});
    Step(0.6);
    EXPECT_EQ(Camera::main->orthographicSize, 5);
    EXPECT_NEAR(Centre().x, -4, 0.001);
    Control().ChangeOffSetCamWin_SlowMotion(false, {});
    Step(secondsBetween);
  }
  EXPECT_EQ(Camera::main->orthographicSize, 7);
  EXPECT_NEAR(Centre().x, 0, 0.01);
  EXPECT_TRUE(IsFollowing());
}

TEST_F(BattleCamera, ACloseUpThatEndsDuringAPauseZoomsOutButMovesBackOnlyWithTime) {
  StartSparring();
  Time::SetScale(0);
  Control().ChangeOffSetCamWin_SlowMotion(true, {-4, 0});
  Step(0.6);
  Control().ChangeOffSetCamWin_SlowMotion(false, {});
  Step(0.6);
  // With time stopped the size is back at 7, yet the centre stays at -4: the zoom runs on real
  // time and the movement on game time. Once the scale is 1 again, a second brings the centre
  // home.
  EXPECT_EQ(Camera::main->orthographicSize, 7);
  EXPECT_NEAR(Centre().x, -4, 0.001);
  Time::SetScale(1);
  Step(1);
  EXPECT_NEAR(Centre().x, 0, 0.05);
}

}  // namespace
}  // namespace astrion

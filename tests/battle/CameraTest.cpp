#include "battle/camera/CameraControl.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/FollowCamera.h"
#include "engine/time/Time.h"
#include "support/BattleTest.h"

namespace astrion {
namespace {

class BattleCamera : public BattleTest {
 protected:
  static CameraControl& Control() { return *Match()._Cam; }
  static Vec2 Centre() { return Camera::main->node.position; }
  static bool IsFollowing() { return Control().node.Get<FollowCamera>()->IsEnabled(); }

  void Stand(Vec2 player, Vec2 enemy) {
    Player().node.position = player;
    Enemy().node.position = enemy;
    Player().ChangeOffsetCamWindow();
    Step(2);
  }
};

TEST_F(BattleCamera, KeepsBothFightersWholeAndFromUnderTheBars) {
  const std::pair<Vec2, Vec2> kPlaces[] = {{{-7, 0}, {7, 8}},
                                           {{7, 8}, {-7, 0}},
                                           {{28, 18}, {14, 10}},
                                           {{-28, -8}, {-14, 0}},
                                           {{28, 18}, {27, 18}}};
  constexpr float kHalfFighter = 1.5f, kBars = 1.8f;
  for (const Vec2& size : kWindowSizes) {
    settings.size = size;
    StartSparring();
    for (const auto& [player, enemy] : kPlaces) {
      Stand(player, enemy);
      Rect clear = Camera::main->View();
      clear = {clear.min + kHalfFighter, clear.max - Vec2{kHalfFighter, kHalfFighter + kBars}};
      EXPECT_TRUE(clear.Contains(player) && clear.Contains(enemy))
          << player.x << " " << enemy.x << " " << size.x;
    }
  }
}

TEST_F(BattleCamera, StaysWithThePlayerWhenTheOpponentIsFarOff) {
  StartSparring();
  Stand({-10, 2}, {25, 0});
  EXPECT_NEAR(Centre().x, -3, 0.01);
}

TEST_F(BattleCamera, ACloseUpThatBeginsBeforeTheLastHasReturnedStillReturns) {
  StartSparring();
  Stand({-4, 0}, {4, 0});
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
  EXPECT_EQ(Camera::main->orthographicSize, 7);
  EXPECT_NEAR(Centre().x, -4, 0.001);
  Time::SetScale(1);
  Step(1);
  EXPECT_NEAR(Centre().x, 0, 0.05);
}

}  // namespace
}  // namespace astrion

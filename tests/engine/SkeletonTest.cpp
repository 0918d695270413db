/*
 * Plays short clips on a two-bone arm and checks the events, the bone positions and the ghosts
 * they produce. The fixture writes events and clip endings into one list in the order they arrive,
 * and Step hands over what a number of frames added and empties the list. The clips' times are
 * chosen to fall on whole frames of a sixtieth of a second, so a test can name the exact frame of
 * an event. A separate test checks how finely Figure divides a swaying picture.
 */
#include <gmock/gmock.h>

#include "engine/anim/Figure.h"
#include "engine/anim/GhostTrail.h"
#include "engine/anim/Skeleton.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace astrion {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An arm one unit long, turning from one angle to another.
AnimClip Turning(std::string name, float from, float to, float seconds, std::vector<AnimEvent> events = {}) {
  // The empty second entry belongs to the hand, which keeps its place on the arm while only the
  // arm turns.
  const auto key = [](float time, float turn) {
    return Keyframe{time, Ease::Linear, {.bones = {{.turn = turn}, {}}}};
  };
  return {.name = std::move(name),
          .keys = {key(0, from), key(seconds, to)},
          .events = std::move(events),
          .blend = 0.1f};
}

class Skeletons : public EngineTest {
 protected:
  Skeletons() {
    skeleton.onEvent.Subscribe(skeleton, [this](const AnimEvent& event) {
      // A payload of zero is left out, so "hit" with payload 2 is heard as "hit2" and "start"
      // stays as it is.
      heard.push_back(event.payload ? event.name + std::to_string(event.payload) : event.name);
    });
    skeleton.onComplete.Subscribe(skeleton,
                                  [this](const AnimClip& clip) { heard.push_back("end of " + clip.name); });
  }

  std::vector<std::string> Step(int frames) {
    Frames(frames);
    return std::exchange(heard, {});
  }

  // Must be declared before skeleton, which is built from it. The hand names bone 0, the arm, as
  // its parent and sits one unit along it.
  const SkeletonData data{
      .bones = {{"arm"}, {"hand", 0, {1, 0}}},
      .clips = {
          Turning("swing", 0, 90, 0.5f, {{0, "start"}, {0.2f, "shut"}, {0.2f, "hit", 2}, {0.5f, "last"}}),
          Turning("rest", 0, 0, 0.1f, {{0, "calm"}}), Turning("spun", 350, 350, 1)}};
  Node& node = NewNode();
  Skeleton& skeleton = node.Add<Skeleton>(data);
  std::vector<std::string> heard;
};

TEST_F(Skeletons, FireEachEventOnceInOrderAndOnTime) {
  skeleton.Play("swing", false);
  EXPECT_THAT(Step(1), ElementsAre("start"));
  EXPECT_THAT(Step(10), IsEmpty());
  // This is the twelfth frame, 0.2 seconds in. Both events share that time and keep the order in
  // which the clip lists them.
  EXPECT_THAT(Step(1), ElementsAre("shut", "hit2"));
  // Frame 30 is the clip's end: an event at the very last moment still comes, and comes before the
  // completion.
  EXPECT_THAT(Step(18), ElementsAre("last", "end of swing"));
  EXPECT_THAT(Step(60), IsEmpty());
}

TEST_F(Skeletons, FireALoopsEventsEachTimeRoundEvenWithinOneStep) {
  skeleton.Play("rest", true);
  // A quarter of a second covers two and a half rounds of 0.1 seconds, hence three beginnings and
  // two ends from a single call.
  skeleton.Advance(0.25f);
  EXPECT_THAT(heard, ElementsAre("calm", "end of rest", "calm", "end of rest", "calm"));
}

TEST_F(Skeletons, DropTheRestOfAnAnimationThatAnEventReplaces) {
  skeleton.onEvent.Subscribe(skeleton, [this](const AnimEvent& event) {
    // Starts another clip from inside an event. "hit2" is due at the same moment as "shut" but
    // belongs to the replaced clip, so it is dropped, along with "last" and the end of swing.
    if (event.name == "shut") skeleton.Play("rest", false);
  });
  skeleton.Play("swing", false);
  EXPECT_THAT(Step(60), ElementsAre("start", "shut", "calm", "end of rest"));
}

TEST_F(Skeletons, StandStillAtTimeScaleZeroUnlessUnscaled) {
  skeleton.Play("swing", false);
  Step(1);
  Time::SetScale(0);
  EXPECT_THAT(Step(60), IsEmpty());
  skeleton.unscaledTime = true;
  // The frame before the stop counts, so eleven more reach 0.2 seconds; the sixty frozen ones add
  // nothing.
  EXPECT_THAT(Step(11), ElementsAre("shut", "hit2"));
}

TEST_F(Skeletons, PlaceBonesInTheWorld) {
  node.position = {10, 0};
  node.scale = {-1, 1};
  skeleton.magnify = 2;
  skeleton.Play("swing", false);
  Step(20);
  // Twenty frames are two thirds of the swing, 60 degrees. Magnified by 2, the hand is at (1,
  // 1.732); the mirror makes x -1, and the node's position adds 10.
  EXPECT_LT(Distance(skeleton.BoneWorldPosition("hand"), {9, std::sqrt(3.f)}), 1e-3f);
}

TEST_F(Skeletons, BlendOutOfThePresentPoseTheShortWayRound) {
  const auto angle = [this] { return AngleOf(skeleton.BoneWorldPosition("hand")); };
  skeleton.Play("spun", false);
  skeleton.Play("rest", true);
  EXPECT_NEAR(angle(), -10, 1e-3f);
  Step(3);
  // Three frames are half the blend of 0.1 seconds. Going the long way from 350 to 0 would pass
  // near 175 here; the short way stays between -10 and 0.
  EXPECT_THAT(angle(), ::testing::AllOf(::testing::Gt(-9), ::testing::Lt(-1)));
  Step(4);
  EXPECT_NEAR(angle(), 0, 1e-3f);
}

TEST(SwayingGrid, IsAsFineAsTheBendingAtTheShownSizeNeeds) {
  // A figure that only bobs moves as a whole and does with one cell, while more waves across the
  // picture call for more cells, up to 8 in these cases.
  const Sway hover{.bob = 3}, wings{.swing = 13, .waves = 1.2f, .paired = true},
      tail{.follow = 0.5f, .swing = 10, .waves = 2.5f}, cloth{.follow = 0.9f, .swing = 8, .waves = 7};
  struct Case {
    const Sway& sway;
    float pixels;
    int fewest, most;
  };
  for (const auto& [sway, pixels, fewest, most] :
       {Case{hover, 400, 1, 1}, Case{wings, 60, 2, 3}, Case{tail, 60, 3, 4}, Case{tail, 300, 6, 8},
        Case{cloth, 60, 7, 8}, Case{cloth, 2000, 8, 8}}) {
    const int cells = Figure::GridCells(sway, pixels);
    EXPECT_GE(cells, fewest) << pixels;
    EXPECT_LE(cells, most) << pixels;
  }
  for (float pixels = 1; pixels < 1000; pixels *= 1.5f) {
    // Each size is compared with the next larger one: a picture that grows must never get a
    // coarser grid.
    EXPECT_LE(Figure::GridCells(tail, pixels), Figure::GridCells(tail, pixels * 1.5f));
    EXPECT_LE(Figure::GridCells(cloth, pixels, Form::flat), Figure::GridCells(cloth, pixels));
  }
  EXPECT_LE(Figure::GridCells(cloth, 60, Form::flat), 5) << "a ghost's edge is all that shows";
}

TEST_F(Skeletons, LeaveGhostsAtTheTrailsIntervalWhichFadeAfterItStops) {
  GhostTrail& trail = node.Add<GhostTrail>();
  // Longer than the 28 frames up to the second count, so no ghost fades before it is counted. The
  // 61 frames after emission stops outlast even the newest.
  trail.lifetime = 1;
  skeleton.Play("rest", true);
  Step(10);
  EXPECT_EQ(trail.Count(), 0);
  trail.emitting = true;
  Step(27);
  EXPECT_EQ(trail.Count(), 5);
  trail.emitting = false;
  Step(1);
  EXPECT_EQ(trail.Count(), 5);
  Step(60);
  EXPECT_EQ(trail.Count(), 0);
}

}  // namespace
}  // namespace astrion

/*
 * Checks what depends on the clock: routines, tweens, delayed calls, key curves, dates and the
 * division of display frames into steps. The engine tests count frames of a sixtieth of a second
 * and read a log string to which each callback adds a letter, so both the order and the exact
 * frame can be checked. Setting the time scale to zero separates waits in game time from those in
 * real time.
 */
#include "app/FrameLoop.h"
#include "engine/time/DateTime.h"
#include "engine/time/Jobs.h"
#include "engine/time/KeyCurve.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "support/EngineTest.h"

namespace astrion {
namespace {

using Timing = EngineTest;

struct Teller : Component {
  Routine Inner() {
    log += "b";
    co_await Seconds(1);
    log += "c";
  }
  Routine Outer() {
    log += "a";
    co_await Inner();
    co_await RealSeconds(1);
    log += "d";
    // Stopping itself does not cut the routine off on the spot: it runs on to the next co_await,
    // so "e" is still written, and it never wakes from there.
    job.Stop();
    log += "e";
    co_await NextFrame();
    log += "never";
  }

  std::string log;
  Job job;
};

TEST_F(Timing, ARoutineRunsAtOnceWaitsExactlyAndCanStopItself) {
  auto& teller = NewNode().Add<Teller>();
  teller.job = StartRoutine(&teller, teller.Outer());
  // The first stretch runs inside StartRoutine, before job is assigned, so only code after a wait
  // can rely on that handle.
  EXPECT_EQ(teller.log, "ab");

  Time::SetScale(0);
  Frames(100);
  Time::SetScale(1);
  // The hundred frozen frames count for nothing: 59 are one short of a second, and the next one
  // completes it.
  Frames(59);
  EXPECT_EQ(teller.log, "ab");
  Frames(1);
  EXPECT_EQ(teller.log, "abc");

  Time::SetScale(0);
  // RealSeconds runs on at scale zero. Seventy frames cover its second and leave some over in
  // which "never" would have shown.
  Frames(70);
  EXPECT_EQ(teller.log, "abcde");
  EXPECT_FALSE(teller.job.IsRunning());
}

TEST_F(Timing, DeactivatingStopsRoutinesButNotTweensOrCalls) {
  auto& teller = NewNode().Add<Teller>();
  StartRoutine(&teller, teller.Outer());
  CallAfter(teller, 0.5f, [&] { teller.log += "-call"; });
  TweenScale(teller.node, 3, 0.5f);
  teller.node.SetActive(false);
  Frames(1);
  teller.node.SetActive(true);
  // Long enough for both waits of the routine, so the missing letters show that it stays stopped
  // after the node is active again.
  Frames(200);
  EXPECT_EQ(teller.log, "ab-call");
  EXPECT_EQ(teller.node.scale.x, 3);
}

TEST_F(Timing, TweensStepInOrderAndMayKillAndStartEachOther) {
  Node& owner = NewNode();
  std::string log;
  Tween first, second;
  first = TweenValue(owner, 0, 1, 0, [&](float) {
            log += "1";
            // A tween may end itself from its own setter. Its completion is then skipped, though
            // this was its last step, and second is killed before its turn in the same frame.
            first.Kill();
            second.Kill();
          }).OnComplete(owner, [&] { log += "killed"; });
  second = TweenValue(owner, 0, 1, 0, [&](float) { log += "2"; });
  TweenValue(owner, 0, 1, 0, [&](float) { log += "3"; }).OnComplete(owner, [&] {
    // Tweens started during a frame's stepping wait for the next frame, even when they take no
    // time; the nine 4s come together there.
    for (int i = 0; i < 9; ++i) TweenValue(owner, 0, 1, 0, [&](float) { log += "4"; });
  });
  Frames(1);
  EXPECT_EQ(log, "13");
  Frames(1);
  EXPECT_EQ(log, "13444444444");
}

TEST_F(Timing, AScaledTweenIsSilentWhileTimeStands) {
  Node& node = NewNode();
  int sets = 0;
  TweenValue(node, 0, 1, 0, [&](float) { ++sets; });
  TweenAnchoredX(node, 100, 1).Unscaled();
  Time::SetScale(0);
  Frames(30);
  // With no duration the tween would finish on its first step, but it gets none while time stands.
  EXPECT_EQ(sets, 0);
  EXPECT_NEAR(node.position.x, 75, 0.01);  // half the time is three quarters of the way
}

TEST(Curves, HoldAtTheEndsAndEaseBetween) {
  // A key's ease shapes the way towards it. At time 3, halfway from 20 to 0, InQuad has covered a
  // quarter, which gives 15 where a straight line would give 10.
  const KeyCurve curve{{{1, 10}, {2, 20}, {4, 0, Ease::InQuad}}};
  for (const auto& [time, value] : {std::pair{0.f, 10.f}, {1.5f, 15.f}, {3.f, 15.f}, {9.f, 0.f}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
  }
}

TEST(Dates, CrossYearsAndStopAtTheCalendarsEnds) {
  // One second leads to 1 January 2028; 31 days more reach 1 February, and the other 28 the leap
  // day.
  EXPECT_EQ(DateTime::Of(2027, 12, 31, 23, 59, 59).AddSeconds(1).AddDays(59).ToString(),
            "2028-02-29T00:00:00");
  EXPECT_EQ(DateTime::FromSeconds(1e300).Year(), 9999);
  EXPECT_EQ(DateTime::FromSeconds(-1e300).Ticks(), 0);
  EXPECT_FALSE(DateTime::Parse("2026-02-30T12:00:00"));
}

TEST(StepClocks, GiveSixtyStepsASecondOnAnyDisplayAndForgiveAStall) {
  for (const int hertz : {30, 60, 75, 144}) {
    StepClock clock;
    int steps = 0;
    // At 144 hertz many frames yield no step and at 30 hertz they average two, so the clock must
    // carry the remainder from one call to the next.
    for (int frame = 0; frame < hertz * 10; ++frame) steps += clock.StepsFor(1.0 / hertz);
    EXPECT_NEAR(steps, 600, 1) << hertz;
  }
  // Five seconds would be 300 steps; the clock gives up the lost time instead of catching up.
  EXPECT_LE(StepClock().StepsFor(5), 4);
}

}  // namespace
}  // namespace astrion

/*
 * Moves a hand-driven clock past the online reward and the stamina countdown and checks what each
 * pays. Time passes in three ways: Run steps the engine, Restart lets time go by between two runs,
 * and a direct change of the clock stands for time without the window focus. Each of these spans
 * must be counted once, within limits, and survive a quit or a crash. The stamina widget is built
 * by hand, because the fixture has no screen to hold it.
 */
#include "core/ProgressTest.h"
#include "core/progress/Stamina.h"
#include "engine/ui/Label.h"

namespace astrion {
namespace {

struct Clocks : ProgressTest {
  static std::array<int, 3> TimeGoldGems() {
    const TimeReward& online = Progress().timeReward;
    return {online.time(), online.gold, online.gem};
  }

  // The label is attached before Init, which starts the countdown that writes to it. The scene
  // root takes over the node, so the fixture keeps only a Ref to the widget.
  void ShowStamina() {
    auto root = std::make_unique<Node>("Stamina");
    widget = root->Add<Stamina>();
    widget->txtTime = root->AddChild().Add<Label>();
    Scenes::Root().Adopt(std::move(root));
    widget->Init();
  }

  std::string Countdown() const {
    return widget->txtTime->node.IsActive() ? widget->txtTime->text : "hidden";
  }

  Ref<Stamina> widget;
};

// The sum of stored and new seconds is held between 0 and 86400, so a clock set back takes time
// away but not below nothing. Gold is 2 for each whole minute: 4000 seconds are 66 minutes and pay
// 132.
TEST_F(Clocks, TimeAwayCountsUpToADay) {
  const struct {
    int left;
    double away;
    std::array<int, 3> expected;
  } cases[] = {
      {1000, 3000, {4000, 132, 3}},
      {86000, 86400, {86400, 2880, 72}},
      {1000, 4294967296.0, {86400, 2880, 72}},  // would wrap to no time at all
      {1000, -400, {600, 20, 0}},
      {1000, -5e9, {0, 0, 0}},
  };
  for (const auto& [left, away, expected] : cases) {
    Start(Save().OnlineSeconds(left));
    Restart(away);
    EXPECT_EQ(TimeGoldGems(), expected) << away;
  }
}

TEST_F(Clocks, TheOnlineClockTicksOnScaledTimeAndAnnouncesTheClaim) {
  Start(Save().OnlineSeconds(3598));
  int announced = 0;
  TimeReward::Events().OnChangeTime.Subscribe(Game(), [&] { ++announced; });
  // Three whole seconds lead from 3598 to 3601, and the event comes once on the way, not with
  // every tick.
  Run(3.5);
  EXPECT_EQ(TimeGoldGems(), (std::array{3601, 120, 3}));
  EXPECT_EQ(announced, 1);

  Game().ChangeTimeScale(0);
  Run(3);
  EXPECT_EQ(Progress().timeReward.time(), 3601);
}

TEST_F(Clocks, TimeWithoutTheFocusCountsOnceAndNotDuringAVideo) {
  Start(Save().OnlineSeconds(100));
  // The first pass adds the 500 seconds to the stored 100. The second starts from those 600 and
  // must leave them as they are, because a video was playing.
  for (const bool isVideo : {false, true}) {
    Progress().isWatchVideo = isVideo;
    engine->SetWindowFocus(false);
    clock.now = clock.now.AddSeconds(500);
    engine->SetWindowFocus(true);
    EXPECT_EQ(Progress().timeReward.time(), 600);
  }
}

TEST_F(Clocks, TimeWithoutTheFocusCountsEvenIfTheGameIsQuitBeforeItComesBack) {
  Start(Save().OnlineSeconds(100));
  engine->SetWindowFocus(false);
  clock.now = clock.now.AddSeconds(500);
  // The 500 seconds before the quit and the 30 after it both count: 100 + 500 + 30.
  Restart(30);
  EXPECT_EQ(Progress().timeReward.time(), 630);
}

TEST_F(Clocks, AClaimIsNotPaidAgainAfterACrash) {
  Start();
  Restart(7200);
  Progress().ResetTimeReward();
  // Starting again without Quit acts as a crash, so only what the claim itself has written
  // survives. The values are copied because Start destroys the engine.
  Start(Prefs::Values(Prefs::All()));
  EXPECT_EQ(TimeGoldGems(), (std::array{0, 0, 0}));
}

// A point takes 1200 seconds and the refill ends at 3. After 1300 seconds one point is paid and
// 100 seconds count towards the next, leaving 1100, or 18:20. A stock of 5 is not cut down, and a
// clock set back by 60 makes the wait longer.
TEST_F(Clocks, StaminaCatchesUpOnTheTimeAway) {
  const struct {
    int before, waited, after;
    const char* countdown;
  } cases[] = {{1, 1300, 2, "18:20"}, {0, 5000, 3, "hidden"}, {2, 1200, 3, "hidden"},
               {2, 1141, 2, "00:59"}, {5, 9000, 5, "hidden"}, {0, -60, 0, "21:00"}};
  for (const auto& [before, waited, after, countdown] : cases) {
    Start(Save().Stamina(before, waited));
    ShowStamina();
    widget->Init();  // asking twice pays once
    EXPECT_EQ(Saved().stamina, after) << waited;
    EXPECT_EQ(Countdown(), countdown) << waited;
  }
}

TEST_F(Clocks, TheCountdownPaysAPointAndStartsOver) {
  Start(Save().Stamina(1, 1198));
  ShowStamina();
  // A second Init must not leave two countdowns running. Two seconds finish the point and the
  // third takes the new wait to 19:59.
  widget->Init();
  Run(3.5);
  EXPECT_EQ(Saved().stamina, 2);
  EXPECT_EQ(Countdown(), "19:59");
}

TEST_F(Clocks, SpendingStaminaBelowTheMaximumStartsTheWaitAfresh) {
  Start(Save().Stamina(2, 700));
  EXPECT_FALSE(Progress().SubStamina(3));
  // The 700 seconds already waited are dropped; had they been kept, the label would show 08:20.
  EXPECT_TRUE(Progress().SubStamina(1));
  ShowStamina();
  EXPECT_EQ(Saved().stamina, 1);
  EXPECT_EQ(Countdown(), "20:00");
}

}  // namespace
}  // namespace astrion

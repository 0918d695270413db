#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "engine/time/Time.h"

namespace astrion {
namespace {

constexpr double kMostStepsCaughtUp = 4;
// A frame this close to a step's time takes that step; otherwise jitter would skip one and double the next.
constexpr double kEarlyTolerance = 0.15;
constexpr double kIdleWaitSeconds = 0.25;

}  // namespace

int StepClock::StepsFor(double elapsedSeconds) {
  owed = std::min(owed + elapsedSeconds * Time::kStepsPerSecond, kMostStepsCaughtUp);
  const double steps = std::max(0.0, std::floor(owed + kEarlyTolerance));
  owed -= steps;
  return static_cast<int>(steps);
}

double StepClock::SecondsToNextStep() const { return (1 - owed) / Time::kStepsPerSecond; }

void RunFrameLoop(Engine& engine, Window& window) {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;

  StepClock steps;
  auto last = Clock::now();
  while (!engine.IsQuitRequested()) {
    const bool idle = !engine.HasWindowFocus() || window.IsMinimised();
    window.PumpEvents(engine, idle ? kIdleWaitSeconds : 0);

    const auto now = Clock::now();
    const int due = steps.StepsFor(idle ? Time::kStep : Seconds(now - last).count());
    last = now;
    for (int i = 0; i < due && !engine.IsQuitRequested(); ++i) engine.Step();

    if (due > 0 && !engine.IsSceneNew() && !window.IsMinimised()) {
      window.Draw();
      window.Present();
    }
    // Waiting for the display has usually used this time up already; without vsync it is slept.
    std::this_thread::sleep_until(now + Seconds(steps.SecondsToNextStep() - 0.001));
  }
  engine.Quit();
}

}  // namespace astrion

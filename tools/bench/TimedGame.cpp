/*
 * Plays the game frame by frame through a Driver and records what each frame costs. Play,
 * PlayUntil and Tap all go through Frame, which adds one entry under the name last given to Begin.
 * BestOf repeats a whole script in fresh games and merges the recordings by frame number, so a
 * script must produce the same number of frames each time.
 */
#include "bench/TimedGame.h"

#include <cmath>

#include "bench/Fights.h"
#include "bench/floor/Floor.h"
#include "engine/base/Fault.h"
#include "engine/gfx/Display.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "playtest/Commands.h"

namespace astrion::bench {

Prefs::Values EndGameSave() { return ReadPrefsFile(ASTRION_SAVES "/end_game.json"); }

TimedGame::TimedGame() : driver({.prefs = EndGameSave(), .size = {kWidth, kHeight}, .live = true}) {
  Begin("First");
  Frame();
  // Time moved on by the driver itself leaves no entry in frames.
  driver.Step(8.1);
  Begin("Main");
  Tap("FirstLoading.BtnStartClick");
  Play(1);
}

const FrameCost& TimedGame::Frame() {
  Window& window = driver.OpenWindow();
  // The watch starts after the window is fetched, so opening one isn't charged to the frame.
  const Stopwatch watch;
  driver.Frame();
  window.Draw();
  window.Present();
  FinishDrawing();
  const Times times = watch.Elapsed();

  driver.TakeEvents();
  // The exchange stores the current scene's name and yields the previous one. The same name makes
  // the scene one frame older, and a new name starts again at 0.
  sceneAge = std::exchange(scene, Scenes::CurrentName()) == Scenes::CurrentName() ? sceneAge + 1 : 0;
  return frames.emplace_back(FrameCost{during, times, window.DrawCalls(), window.Triangles(),
                                       window.IsWhole(), sceneAge < Display::kOpeningFrames});
}

void TimedGame::Play(double seconds) {
  for (auto left = std::lround(seconds * Time::kStepsPerSecond); left > 0; --left) Frame();
}

// The condition is tested before each frame, so nothing is drawn if it already holds.
void TimedGame::PlayUntil(const std::function<bool()>& isReached) {
  for (int left = 30 * Time::kStepsPerSecond; !isReached(); --left) {
    if (left == 0) throw Fault("the game got stuck during " + during);
    Frame();
  }
}

void TimedGame::Tap(const std::string& control) {
  driver.Press(control);
  Frame();
  driver.Lift(control);
  Frame();
}

void TimedGame::BeginBattle(std::string name) {
  // Forgetting the name makes the next frame count as a new scene, even when one battle follows
  // another in the same scene.
  scene.clear();
  Begin(std::move(name));
  PlayUntil(IsPlaying);
}

std::vector<FrameCost> BestOf(int runs, const std::function<void(TimedGame&)>& play) {
  std::vector<FrameCost> best;
  for (int run = 0; run < runs; ++run) {
    TimedGame game;
    // Drops the frames of the constructor's start-up, so that only the script is compared.
    game.frames.clear();
    play(game);
    if (best.empty()) best = game.frames;
    if (best.size() != game.frames.size()) throw Fault("a run did not repeat itself");
    for (std::size_t i = 0; i < best.size(); ++i) {
      best[i].times.KeepLeast(game.frames[i].times);
      // A picture counts as whole if it was whole in at least one run. Draw calls and triangles
      // stay those of the first run.
      best[i].isWhole = best[i].isWhole || game.frames[i].isWhole;
    }
  }
  return best;
}

}  // namespace astrion::bench

// The real frame loop, in a window without vsync.

#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "app/FrameLoop.h"
#include "app/Game.h"
#include "bench/Figures.h"
#include "engine/Engine.h"
#include "engine/gfx/Stage.h"
#include "engine/platform/Window.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace astrion::bench {
namespace {

constexpr int kSeconds = 3;

// Counts the pictures in which it is drawn. Draw is const, hence the mutable count.
struct FrameCounter : Renderer {
  void Draw(Painter&) const override { ++frames; }
  mutable int frames = 0;
};

struct Idling {
  int frames = 0;
  double busyPercent = 0;  // of the loop's own thread
};

// The counter joins the scene after the first window.Draw, so that picture isn't counted and a
// hidden window can reach exactly 0.
Idling RunLoop(bool isShown) {
  Engine engine;
  Window window({.offscreen = true, .live = true});
  StartGame({});
  window.Draw();
  if (!isShown) SDL_HideWindow(SDL_GL_GetCurrentWindow());
  const auto& counter = Scenes::Root().AddChild().Add<FrameCounter>();

  // RunFrameLoop holds this thread until it is told to quit, so the event has to come from another
  // one. The jthread joins by itself when the function returns.
  const std::jthread player([] {
    std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
    SDL_Event quit{SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  const Stopwatch watch;
  RunFrameLoop(engine, window);
  const Times spent = watch.Elapsed();
  // A loop that works for 1.5 s of 3 s is 50 % busy.
  return {counter.frames, 100 * spent.mainThread / spent.wall};
}

}  // namespace

void MeasureLoop(Figures& figures) {
  const Idling shown = RunLoop(true), hidden = RunLoop(false);
  figures.Check("loop awake, without vsync", shown.busyPercent, 50, "%",
                fmt::format("{} frames a second", shown.frames / kSeconds));
  figures.Check("frames drawn while out of sight", hidden.frames, 0, "",
                fmt::format("awake {:.1f} %", hidden.busyPercent));
}

}  // namespace astrion::bench

#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Math.h"

namespace astrion {

class WallClock;

struct EngineSettings {
  std::string dataFolder;  // empty keeps nothing on disk
  std::uint64_t seed = 0;
  const WallClock* clock = nullptr;  // the system's when null
  Vec2 screenSize{1280, 720};
  bool sound = false;
};

// One run of the engine; there is one at a time. Destroying it takes every object and singleton with it.
class Engine {
 public:
  explicit Engine(const EngineSettings& settings = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // One frame of a sixtieth of a second. Nothing moves while the window lacks the focus.
  void Step();
  // The last step ended in a scene whose start hooks have yet to run, which is not fit to be seen.
  bool IsSceneNew() const { return sceneIsNew; }

  void SetWindowFocus(bool focused);
  bool HasWindowFocus() const;
  bool IsQuitRequested() const;
  // The ordinary end of a run: the quit hooks, and a last write to the store.
  void Quit();

 private:
  void StepHeld();

  bool sceneIsNew = false;
};

}  // namespace astrion

#pragma once

#include <functional>

#include "bench/Figures.h"
#include "playtest/Driver.h"

namespace astrion::bench {

Prefs::Values EndGameSave();

struct FrameCost {
  std::string during;
  Times times;  // of the step, and the picture until it is finished
  int drawCalls = 0, triangles = 0;
  bool isWhole = true;
  bool opensScene = false;  // the loading screen is still up, or has only just gone
};

// An end-game player's run, with sound and a live window, that notes what its frames cost.
class TimedGame {
 public:
  // It starts in the main menu, with the day's gift in front.
  TimedGame();

  // Names the frames from here on.
  void Begin(std::string name) { during = std::move(name); }
  const FrameCost& Frame();
  void Play(double seconds);
  void PlayUntil(const std::function<bool()>& isReached);
  void Tap(const std::string& control);
  // For a battle that `Battles` has just entered without drawing: plays its intro.
  void BeginBattle(std::string name);

  Driver driver;
  std::vector<FrameCost> frames;

 private:
  std::string during;
  int sceneAge = 0;  // in frames
  std::string scene;
};

// A run is the same every time, so each of its frames can be given the least that it ever cost.
std::vector<FrameCost> BestOf(int runs, const std::function<void(TimedGame&)>& play);

}  // namespace astrion::bench

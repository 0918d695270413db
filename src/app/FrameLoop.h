#pragma once

namespace astrion {

class Engine;
class Window;

// Turns the irregular times between pictures into a whole number of fixed steps.
class StepClock {
 public:
  int StepsFor(double elapsedSeconds);
  double SecondsToNextStep() const;

 private:
  double owed = 0;  // in steps
};

// Plays until the game or the player asks to quit.
void RunFrameLoop(Engine& engine, Window& window);

}  // namespace astrion

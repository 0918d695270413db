#pragma once

#include <gtest/gtest.h>

#include "playtest/Driver.h"
#include "playtest/View.h"
#include "support/TempFolder.h"

namespace astrion {

// The whole game, played through its controls on the simulated clock. A refused tap fails the test.
class GameTest : public testing::Test {
 protected:
  // The window shapes that every layout must hold in.
  static constexpr Vec2 kWindowSizes[] = {{1280, 720}, {1024, 768}, {2400, 1080}};

  // A new game with this in its store, standing on the first loading screen.
  void Boot(const Prefs::Values& prefs = {});
  // As `Boot`, and then through the start button.
  void Start(const Prefs::Values& prefs = {});
  // Quits in the ordinary way, or without any farewell, and starts again from the same save folder.
  void Restart(double secondsAway = 0);
  void CrashAndRestart(double secondsAway = 0);

  void Step(double seconds) { driver->Step(seconds); }
  // Waits for the control to be reachable, as a player would, for a few seconds at most.
  void Tap(const std::string& control);
  // Runs frames until the condition holds; the test fails if it never does.
  void WaitUntil(const std::function<bool()>& condition, double patience = 30);
  void WaitForPopup(const std::string& name, double patience = 30);
  void WaitForScene(const std::string& name);

  static View Look() { return View::Now(); }
  static bool CanTap(const std::string& control);
  // The names of the events of one kind since the last call, in order.
  std::vector<std::string> TakeEvents(const std::string& kind);

  // No label overflows, and every control of the front popup, or else of the screen, is whole and reachable.
  static void ExpectSoundLayout();

  DriverSettings settings;  // seed, clock and size, to be changed before starting
  std::unique_ptr<TempFolder> saveFolder;
  std::unique_ptr<Driver> driver;

 private:
  void PressStart();
};

}  // namespace astrion

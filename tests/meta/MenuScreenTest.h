#pragma once

#include "core/flow/Controller.h"
#include "core/ui/ScreenManager.h"
#include "support/GameTest.h"
#include "support/Save.h"

namespace astrion {

// For tests that begin on a screen beyond the main menu.
class MenuScreenTest : public GameTest {
 protected:
  static Save Player() { return Save().PastTutorial().GiftClaimedToday(); }

  void StartOn(std::string_view screen, const Save& save) {
    Start(save);
    Settle();
    ScreenManager::instance->ShowScreen(screen);
    Settle();
  }

  // Long enough for a change of screen to be over.
  void Settle() { Step(1.6); }

  void TapAndSettle(const std::string& control) {
    Tap(control);
    Settle();
  }

  static bool Shows(std::string_view text) { return Look().HasText(text); }
  static bool Offers(std::string_view control) { return Look().FindControl(control); }

  static bool IsLeavingFor(SceneState battle) { return Controller::instance->sceneState == battle; }

  // Whether an event that mentions this has reached the outside since the last call.
  bool Logged(std::string_view text) {
    return std::ranges::any_of(
        driver->TakeEvents(), [&](const Event& event) { return event.json.find(text) != std::string::npos; });
  }
};

}  // namespace astrion

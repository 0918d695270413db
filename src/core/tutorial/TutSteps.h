#pragma once

#include <optional>
#include <span>

#include "core/progress/Records.h"

namespace astrion {

// One step of the tutorial. Its parts are carried out in the order they stand in.
struct TutStep {
  enum class Act {
    nothing,
    menu,           // the main menu anew, behind the dark panel; showing it asks for the next step
    openMenu,       // likewise, without the panel
    present,        // lifts the caller's object, with the hint
    presentAndTap,  // likewise, until the player taps
    presentAfterFirstFight,
    hide,
    askForRating,
  };
  enum class Then {
    stay,
    switchStage,
    switchAndGoOn,  // with the first step of the new stage
    finish,         // as `switchAndGoOn`, and there the tutorial ends
  };

  Act act = Act::nothing;
  const char* hint = "";
  std::optional<TutState> save;  // recorded as the stage to come
  Then then = Then::stay;
};

std::span<const TutStep> StepsOf(TutState stage);

}  // namespace astrion

#pragma once

#include "engine/store/Prefs.h"
#include "services/local/LocalServices.h"

namespace astrion {

inline constexpr const char* kGameTitle = "Astrion Arena";

struct GameSettings {
  Prefs::Values prefs;  // written into the store before start-up
  Browser browser;      // without one, no link leaves the game
};

// Sets the game up in the running engine: its services, its templates and its first scene.
void StartGame(const GameSettings& settings);

}  // namespace astrion

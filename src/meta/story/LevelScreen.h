#pragma once

#include <array>
#include <string>

#include "core/ui/BaseScreen.h"
#include "engine/gfx/Sprite.h"

namespace astrion {

// A screen of level buttons: it lends them their pictures and hears which one was tapped.
class LevelScreen : public BaseScreen {
 public:
  using Faces = std::array<Sprite, 3>;  // passed, current, locked

  // "07", "12".
  static std::string LevelToString(int level) { return (level > 9 ? "" : "0") + std::to_string(level); }

  virtual void SelectLevel(int level) = 0;

  Faces sprLevels, sprBossLevels;
  Sprite sprStarLight, sprStarDark;
  std::array<Sprite, 2> lineMaterials;  // the trail into a level: not passed, passed
};

}  // namespace astrion

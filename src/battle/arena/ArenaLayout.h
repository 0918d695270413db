#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/gfx/Sprite.h"

namespace astrion {

// An arena's scenery, as assets/arenas/<name>.json describes it. Lengths are world units, as they
// appear from a camera of the usual size at the origin.
struct ArenaLayout {
  struct Piece {
    Sprite sprite;
    Vec2 at, size;
    bool mirrored = false;
    float opacity = 1;
    float bob = 0;         // how far it floats up and down
    float twinkle = 0;     // the share of its opacity that comes and goes
    float flashEvery = 0;  // when set, it shows only in flashes this many seconds apart
  };

  // From this height downward the layer is solid, and nothing behind it is drawn.
  struct Ground {
    float y = 0;
    Color colour = kClear;  // clear when the layer's own pieces fill it
  };

  struct Layer {
    float parallax = 1;  // 0 stays put on the screen, 1 stays put in the world
    Vec2 repeat;         // the distance between copies along each axis; 0 for no copies
    Vec2 drift;          // units a second
    std::optional<Ground> ground;
    std::vector<Piece> pieces;
  };

  Sprite sky;
  std::vector<Layer> layers;  // from far to near

  // Every sprite in use, once each.
  std::vector<Sprite> Sprites() const;

  // Both fault, naming the file, when it is missing or malformed.
  static ArenaLayout Load(std::string_view name);
  static ArenaLayout Parse(std::string_view text, std::string_view file);
};

}  // namespace astrion

#pragma once

#include <vector>

#include "battle/arena/ArenaLayout.h"

namespace astrion {

// One rectangle of scenery, in world units.
struct ArenaQuad {
  Sprite sprite;  // none for plain colour
  Rect whole;     // where all of the sprite would lie
  Rect shown;     // the part of that which is in view and above every nearer ground
  Color tint;
  bool mirrored = false;

  // `shown` as a share of the sprite, from its bottom left. It runs backwards along x when mirrored.
  Rect Part() const;
};

// What a camera over `view` sees at that time, from far to near.
std::vector<ArenaQuad> ComposeArena(const ArenaLayout& layout, const Rect& view, double seconds);

}  // namespace astrion

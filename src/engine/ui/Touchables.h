#pragma once

#include <optional>

#include "engine/gfx/Stage.h"

namespace astrion {

class Control;

// What a finger would meet where, as the stage stands at the moment this is made.
class Touchables {
 public:
  // Null over nothing, and over something that only blocks.
  Control* At(Vec2 point) const;
  // A point where a press would land on the control, if there is one.
  std::optional<Vec2> Reach(const Stage::Item& item) const;

  // Back to front.
  const std::vector<Stage::Item> items = Stage::Collect();

  static Control* AsControl(const Stage::Item& item);
};

}  // namespace astrion

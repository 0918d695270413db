#pragma once

#include "engine/ui/Graphic.h"

namespace astrion {

// A smooth-edged stroke through points of its node's space.
class Line : public Graphic {
 public:
  void Draw(Painter& painter) const override;

  std::vector<Vec2> points;
  float width = 8;
};

}  // namespace astrion

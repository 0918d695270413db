/*
 * Tests window points against a control by bringing them back into its node's units.
 */
#include "engine/ui/Control.h"

#include "engine/gfx/Stage.h"

namespace astrion {

Vec2 Control::PressPoint(const Placement& placement) const {
  return placement.ScreenRect().Intersect(placement.clip).Centre();
}

bool Control::Covers(const Placement& placement, Vec2 point) const {
  const Rect area =
      Rect::Around(placement.rect.Centre(), Max(placement.rect.Size(), Vec2{kSmallestTouchArea}));
  const Vec2 local = placement.toScreen.Inverse() * point;
  // Dividing by the size makes the inscribed ellipse a circle of radius 0.5, so a round control
  // need not be square.
  return round ? Length((local - area.Centre()) / area.Size()) <= 0.5f : area.Contains(local);
}

Vec2 Control::ToLocal(Vec2 point) const { return Stage::PlacementOf(node).toScreen.Inverse() * point; }

}  // namespace astrion

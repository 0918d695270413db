#pragma once

#include "engine/time/Tween.h"
#include "engine/ui/Control.h"

namespace astrion {

enum class Axis : std::uint8_t { horizontal, vertical };

// A window onto `content`, which scrolls along one axis by drag, with momentum, and by the wheel.
// It clips, and makes the content node itself: that hangs from the top or the left, and its length is
// set by hand or by a `ListLayout` on it.
class ScrollView : public Control {
 public:
  explicit ScrollView(Axis axis);

  Node& content;

  // How far the content is scrolled from its start, from 0 to `MaxOffset`.
  float Offset() const { return offset; }
  float MaxOffset() const;
  void SetOffset(float value);
  // Brings something in the content to the middle, or as near to it as the ends allow.
  void CentreOn(const Node& item);
  // The same, over some time. Any other scrolling takes over from it.
  void GlideTo(const Node& item, float seconds);
  void OnWheel(float notches);
  // The part of a movement, in the view's own units, that would scroll it.
  float Along(Vec2 movement) const { return axis == Axis::vertical ? movement.y : -movement.x; }

  void OnPointerDown(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnPointerUp() override { held = false; }
  void LateUpdate() override;

 private:
  void MoveTo(float value);

  Axis axis;
  float offset = 0, velocity = 0;
  bool held = false;
  float grip = 0, lastOffset = 0;
  Tween glide;
};

}  // namespace astrion

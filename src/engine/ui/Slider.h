#pragma once

#include "engine/ui/Control.h"

namespace astrion {

class Image;

// Picks a value from 0 at its left end to 1 at its right.
class Slider : public Control {
 public:
  Slider() { keepsDrag = true; }

  float Value() const { return value; }
  // Does not call `onValueChanged`: only the player does.
  void SetValue(float newValue);

  std::string Name() const override { return onValueChanged.Name(); }
  void OnPointerDown(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;

  Handler onValueChanged;
  Ref<Image> fill;
  Ref<Node> knob;

 private:
  float value = 0;
};

}  // namespace astrion

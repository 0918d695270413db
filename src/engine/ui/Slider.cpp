/*
 * Keeps a value from 0 to 1, mirrors it in the optional fill and knob, and maps drags to it by
 * track width.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace astrion {

void Slider::SetValue(float newValue) {
  value = Clamp01(newValue);
  if (fill) fill->fillAmount = value;
  if (knob) knob->SetAnchor({value, 0.5f});
}

void Slider::OnDrag(Vec2 point) {
  if (!interactable) return;
  const Rect track = node.LocalRect();
  const float before = value;
  SetValue((ToLocal(point).x - track.min.x) / track.Size().x);
  // Dragging on past an end leaves the clamped value unchanged, so the handler isn't called.
  if (value != before) onValueChanged();
}

}  // namespace astrion

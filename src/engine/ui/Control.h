#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Handler.h"

namespace astrion {

struct Placement;

inline constexpr char kEscapeKey = 27, kEnterKey = '\r';

// Something that takes touches over its node's rectangle. Points are window pixels, from the top left.
class Control : public Component {
 public:
  static constexpr float kSmallestTouchArea = 90;

  Control() : Component(Role::control) {}

  // Empty for a control that does nothing of the game's, such as a list's surface.
  virtual std::string Name() const { return {}; }

  // One pointer at a time. A press always ends with `OnPointerUp`, even if the control was hidden meanwhile.
  virtual void OnPointerDown(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnPointerUp() {}
  // After `OnPointerUp`, when the pointer was lifted over the control, and for one control a frame at most.
  virtual void OnClick() {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

  // Where a key puts its finger down.
  virtual Vec2 PressPoint(const Placement& placement) const;

  bool Covers(const Placement& placement, Vec2 point) const;
  Vec2 ToLocal(Vec2 point) const;

  // A control that is not interactable still takes the touch and hears the press, but never clicks.
  bool interactable = true;
  // One that is not touchable lets touches through.
  bool touchable = true;
  bool round = false;
  // Otherwise a drag inside a list becomes a scroll.
  bool keepsDrag = false;
  // The key that presses it: a capital letter, a digit, ' ', `kEscapeKey` or `kEnterKey`.
  char key = 0;
  // The direction keys press this control and drag it their way.
  bool isStick = false;
};

class Button : public Control {
 public:
  std::string Name() const override { return onClick.Name(); }
  void OnClick() override { onClick(); }

  Handler onClick;
};

}  // namespace astrion

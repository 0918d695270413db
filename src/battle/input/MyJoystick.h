#pragma once

#include "engine/ui/Control.h"

namespace astrion {

// A floating stick. Its node is the area that takes the finger, with its origin at the bottom left of the
// screen; the base jumps to where the finger lands.
class MyJoystick : public Control {
 public:
  std::string Name() const override { return "GameInput.OnMove"; }
  void Awake() override;
  void Update() override;
  void OnPointerDown(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnPointerUp() override;
  Vec2 PressPoint(const Placement& placement) const override;

  Ref<Node> imgBg, imgThump;
  Vec2 posAcceptAction{650, 300};  // the furthest that the base goes
  Callback<Vec2> onMove;           // every frame while it is held
  Action onMoveEnd;

 private:
  Vec2 restPosition;
  Vec2 pos;  // no longer than 1
  bool isMoveJoystick = false;
};

}  // namespace astrion

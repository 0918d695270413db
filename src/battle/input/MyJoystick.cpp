/*
 * Turns a finger on the stick's area into a direction, which `Update` sends each frame until the
 * release, even while the finger rests.
 */
#include "battle/input/MyJoystick.h"

#include "engine/gfx/Stage.h"
#include "engine/scene/Node.h"

namespace astrion {
namespace {

constexpr float kThumbTravel = 0.25f;  // of the base's size

}  // namespace

void MyJoystick::Awake() { restPosition = imgBg->position; }

Vec2 MyJoystick::PressPoint(const Placement& placement) const { return placement.toScreen * restPosition; }

void MyJoystick::OnPointerDown(Vec2 point) {
  pos = {};
  isMoveJoystick = true;
  imgBg->position = Clamp(ToLocal(point), {}, posAcceptAction);
}

void MyJoystick::OnDrag(Vec2 point) {
  const Vec2 fromBase = ToLocal(point) - imgBg->position;
  // An offset of (30, 40) becomes (0.6, 0.8). On a base 200 wide and high, the thumb then moves by
  // (30, 40).
  pos = Length(fromBase) > 1 ? Normalized(fromBase) : fromBase;
  imgThump->position = pos * imgBg->size * kThumbTravel;
}

void MyJoystick::Update() {
  if (isMoveJoystick) onMove(pos);
}

void MyJoystick::OnPointerUp() {
  imgThump->position = {};
  imgBg->position = restPosition;
  isMoveJoystick = false;
  onMoveEnd();
}

}  // namespace astrion

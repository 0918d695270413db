/*
 * Makes a button act on the press and, if it has a hold handler, on each shared signal while it
 * stays down. Mana and cooldown disable it independently, and either is enough.
 */
#include "battle/input/MyButton.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace astrion {
namespace {

constexpr float kPressedScale = 0.9f;

struct HoldHandlers : Signal<> {};

}  // namespace

Signal<>& MyInputManager::btnCall() { return PerRun<HoldHandlers>(); }

void MyButton::Awake() { preColor = imgButton->color; }

void MyButton::OnEnable() {
  if (onMouseUpdating) MyInputManager::btnCall().Subscribe(this, [this] { OnUpdate(); });
}

void MyButton::OnDisable() { MyInputManager::btnCall().Unsubscribe(this); }

void MyButton::OnPointerDown(Vec2) {
  if (IsDisabled()) return;
  onMouseDown();
  isButtonDown = true;
  Redraw();
}

void MyButton::OnPointerUp() {
  // A release counts once, and only after a press that was accepted; a hold already ended by
  // `OnUpdate` gets none.
  if (!std::exchange(isButtonDown, false)) return;
  onMouseUp();
  Redraw();
}

void MyButton::OnUpdate() {
  if (!isButtonDown) return;
  if (IsDisabled()) {
    if (!std::exchange(callUpdateOnce, false)) return;
    isButtonDown = false;
    Redraw();
  }
  onMouseUpdating();
}

void MyButton::SetDisableButton_Mana(bool value) {
  isDisable_Mana = value;
  if (!value) callUpdateOnce = true;
  Redraw();
}

void MyButton::SetDisableButton_CoolDown(bool value) {
  // This must read the old value: a cooldown that begins allows one last hold call, and a repeated
  // `true` does not allow another.
  if (!isDisable_CoolDown) callUpdateOnce = true;
  isDisable_CoolDown = value;
  Redraw();
}

void MyButton::Redraw() {
  interactable = !IsDisabled();
  imgButton->color = isDisable_Mana ? disableColor : isButtonDown ? curColor : preColor;
  imgButton->node.SetScale(isButtonDown ? kPressedScale : 1);
}

}  // namespace astrion

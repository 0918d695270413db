#pragma once

#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace astrion {

class Image;

// Runs the hold handlers of the scene's buttons, after every fighter has taken its step.
class MyInputManager : public Component {
 public:
  static Signal<>& btnCall();
  void LateUpdate() override { btnCall().Emit(); }
};

// A fight button. It acts on the press, not on the release, and may go on acting while it is held.
class MyButton : public Control {
 public:
  void SetDisableButton_Mana(bool value);
  void SetDisableButton_CoolDown(bool value);
  bool IsDisabled() const { return isDisable_Mana || isDisable_CoolDown; }

  std::string Name() const override { return onMouseDown.Name(); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(Vec2 point) override;
  void OnPointerUp() override;

  Handler onMouseDown;
  Action onMouseUp, onMouseUpdating;
  Ref<Image> imgButton;
  Color curColor{1, 0, 0, 1};
  Color disableColor{0.5f, 0.5f, 0.5f, 1};

 private:
  void OnUpdate();
  void Redraw();

  Color preColor;
  bool isButtonDown = false;
  bool isDisable_Mana = false, isDisable_CoolDown = false;
  bool callUpdateOnce = false;  // a hold that gets disabled hears of it through one last call
};

}  // namespace astrion

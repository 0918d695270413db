#pragma once

#include "engine/time/Tween.h"
#include "engine/ui/Control.h"

namespace astrion {

// A button that sounds when pressed, and nothing more.
class UIButton_NotAnim : public Button {
 public:
  void OnPointerDown(Vec2 point) override;
};

// A button that also swells under the pointer and gives under the finger.
class UIButton : public UIButton_NotAnim {
 public:
  void Awake() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerDown(Vec2 point) override;
  void OnPointerUp() override;

  // Switches it on or off, and shows it at half strength while off.
  void OnSetButtonColor(bool isInteractable);

  bool isScale = true;

 private:
  bool Reacts() const { return isScale && interactable; }
  void ScaleTo(float share);

  Ref<Node> hover;  // the child of that name, if any, which lights up in place of the swelling
  Vec2 vec3Default{1, 1};
  Tween scaling, hovering;
  bool isDisplaced = false;
};

}  // namespace astrion

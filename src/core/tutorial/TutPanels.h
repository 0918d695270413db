#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace astrion {

class Button;
class Image;
class Label;

// The dark panel that keeps the player from everything but the lifted object, and its hint box.
class BGBlackTut : public Component {
 public:
  void Awake() override;

  void SetActive(bool value);
  // Fades in, shows the hint if there is one, and then runs the action.
  void Show(Action shown, std::string_view hint);
  void SetMinAlphaColorAndHideContent();

  Ref<Image> objPanelBlack;
  Ref<Node> objContent;
  Ref<Label> txtContent;  // stretched over the box, which narrows to a short hint
  float durationFade = 0.5f;

 private:
  void SetHint(std::string_view hint);

  float endAlphaColor = 0;
  float widestBox = 0;
  Tween fade;
};

// The full-screen button that goes on to the next hint.
class BGButtonTut : public Component {
 public:
  void Hide();
  void EnableButton();
  void DisableButton();

  Ref<Button> btnPanelButton;
  Ref<Node> objTapToContinue;
};

}  // namespace astrion

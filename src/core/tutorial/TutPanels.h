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
  Ref<Label> txtContent;
  float durationFade = 0.5f;

 private:
  float endAlphaColor = 0;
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

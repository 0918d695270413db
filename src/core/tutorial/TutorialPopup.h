#pragma once

#include <string>

#include "core/ui/BasePopup.h"
#include "engine/gfx/Sprite.h"

namespace astrion {

class Button;
class Image;
class Label;

// A character speaks. It does not close itself: the callbacks call `Dissmiss`.
class TutorialPopup : public Popup<TutorialPopup> {
 public:
  // Without a skip action there is no Skip button.
  static void Show(Sprite portrait, std::string message, Action next, Action skip = {});

  void BtnNext() { NextCallback(); }
  void BtnSkip() { SkipCallback(); }

  Ref<Label> txtTutorial;
  Ref<Image> imgChar;
  Ref<Button> btnBody, objSkip;  // deaf at first, so that a stray tap does not dismiss the words unread
  Ref<Node> objTapToContinue;

 private:
  void InvokeButton();

  Action NextCallback, SkipCallback;
};

}  // namespace astrion

#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace astrion {

class PanelGroup;

enum class TransitionState {
  none,                    // fade in over the old screen, swap, fade out
  curScreenSetBlackColor,  // opaque at once, swap, fade out
};

// The full-screen layer behind which screens are swapped.
class BGTransitionScreen : public Component {
 public:
  void Awake() override;

  void ShowFirstScreen();
  void ShowScreen(const Action& hideScreenCallBack, TransitionState transitionState);
  void AcceptClick();
  void NotClick();

  float duration = 0.7f;

 private:
  void Reveal(const Action& hideScreenCallBack);
  Tween RunTransition(float from, float to);

  Ref<PanelGroup> canvasGroup;
  Tween fade;
};

}  // namespace astrion

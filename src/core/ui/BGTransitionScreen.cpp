/*
 * Hides a change of screen behind a full-screen layer. `ShowScreen` fades the layer in, `Reveal`
 * runs the caller's swap while it is opaque and fades it out again. Touches are blocked from the
 * start of the fade in until the swap is done.
 */
#include "core/ui/BGTransitionScreen.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace astrion {

void BGTransitionScreen::Awake() { canvasGroup = node.Get<PanelGroup>(); }

void BGTransitionScreen::AcceptClick() { canvasGroup->takesTouches = false; }
void BGTransitionScreen::NotClick() { canvasGroup->takesTouches = true; }

void BGTransitionScreen::ShowFirstScreen() {
  fade.Kill();
  canvasGroup->alpha = 0;
  AcceptClick();
}

void BGTransitionScreen::ShowScreen(const Action& hideScreenCallBack, TransitionState transitionState) {
  // The layer needs no fade in here: `Reveal` swaps at once and starts its fade out from full
  // opacity.
  if (transitionState == TransitionState::curScreenSetBlackColor) return Reveal(hideScreenCallBack);
  NotClick();
  // From wherever an unfinished transition stands, so that the layer never flickers.
  RunTransition(canvasGroup->alpha, 1).OnComplete(this, [=, this] { Reveal(hideScreenCallBack); });
}

void BGTransitionScreen::Reveal(const Action& hideScreenCallBack) {
  // The swap comes before the fade is started, so the old screen is not seen through the thinning
  // layer. Touches are let through right after it, without waiting for the fade out.
  hideScreenCallBack();
  AcceptClick();
  RunTransition(1, 0);
}

Tween BGTransitionScreen::RunTransition(float from, float to) {
  // One tween at a time may drive the alpha, or the two would pull it to different ends.
  fade.Kill();
  canvasGroup->alpha = from;
  return fade = TweenValue(this, from, to, duration, [this](float alpha) { canvasGroup->alpha = alpha; });
}

}  // namespace astrion

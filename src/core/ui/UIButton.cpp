/*
 * Pointer events become short unscaled tweens, which run even while game time is stopped. A button
 * with a hover child lights that instead of swelling, but pressing shrinks either kind. Each new
 * tween kills the one before it, so two never pull at the same scale.
 */
#include "core/ui/UIButton.h"

#include "core/audio/AudioManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace astrion {

void UIButton_NotAnim::OnPointerDown(Vec2 /*point*/) {
  if (AudioManager::instance) AudioManager::instance->PlaySound(SoundState::button);
}

void UIButton::Awake() {
  // Shares are taken of this first scale and not of the current one, so repeated presses do not
  // add up.
  vec3Default = node.scale;
  hover = node.FindChild("hover");
}

void UIButton::ScaleTo(float share) {
  isDisplaced = share != 1;
  scaling.Kill();
  scaling = TweenScale(node, vec3Default * share, 0.1f).Unscaled();
}

void UIButton::OnPointerEnter() {
  if (!Reacts()) return;
  if (!hover) return ScaleTo(1.02f);
  hover->SetActive(true);
  // A shrink still under way would otherwise switch the highlight off when it completes.
  hovering.Kill();
  hovering = TweenScale(*hover, 1, 0.2f).SetEase(Ease::OutBack).Unscaled();
}

void UIButton::OnPointerExit() {
  // Leaving also undoes a press, whether or not the finger was lifted.
  OnPointerUp();
  if (!hover || !hover->IsActive()) return;
  hovering.Kill();
  hovering =
      TweenScale(*hover, vec3Default, 0.05f).Unscaled().OnComplete(this, [this] { hover->SetActive(false); });
}

void UIButton::OnPointerDown(Vec2 point) {
  UIButton_NotAnim::OnPointerDown(point);
  if (Reacts()) ScaleTo(0.95f);
}

// Even a button that was switched off under the finger springs back.
void UIButton::OnPointerUp() {
  if (isDisplaced) ScaleTo(1);
}

void UIButton::OnSetButtonColor(bool isInteractable) {
  auto* group = node.Get<PanelGroup>();
  (group ? *group : node.Add<PanelGroup>()).alpha = isInteractable ? 1 : 0.5f;
  interactable = isInteractable;
}

}  // namespace astrion

/*
 * Puts the popup into its spinning state before the wheel starts, and scales the payment buttons
 * in or out to match that state.
 */
#include "meta/wheel/SpinRewardController.h"

#include "meta/wheel/PopupSpin.h"
#include "meta/wheel/SpinController.h"

namespace astrion {

void SpinRewardController::StartSpin() {
  if (_PopupSpin->isSpining) return;
  _PopupSpin->SetSpinning(true);
  spin->spin();
}

void SpinRewardController::UpdateButton() {
  const bool isIdle = !_PopupSpin->isSpining;
  ShowButton(*freeSpinButton, isIdle && _PopupSpin->isFreeSpin);
  ShowButton(*videoSpinButton, isIdle);
  ShowButton(*goldSpinButton, isIdle && !_PopupSpin->isFreeSpin);
}

void SpinRewardController::ShowButton(Node& holder, bool isShown) const {
  // A tween still running from an earlier call would otherwise end by applying its own, outdated
  // `isShown`.
  KillTweens(holder);
  // Growing needs the holder active from the start, while a shrinking one is switched off only at
  // the end.
  if (isShown) holder.SetActive(true);
  TweenScale(holder, isShown ? 1.f : 0.f, durationScaleButton).OnComplete(holder, [&holder, isShown] {
    holder.SetActive(isShown);
  });
}

}  // namespace astrion

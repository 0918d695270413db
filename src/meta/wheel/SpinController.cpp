/*
 * Settles the sector and reports it to the popup before the wheel moves, so the turn only delays
 * the showing of a prize already decided.
 */
#include "meta/wheel/SpinController.h"

#include "meta/wheel/PopupSpin.h"
#include "meta/wheel/SpinEngine.h"

namespace astrion {

float SpinController::spin() {
  if (!engine->isSpinAvailable()) return 0;
  drawnSector = PopupSpin::ReturnRewardIndex();
  _PopupSpin->OnDrawn(drawnSector);
  const float duration = engine->spinIndex(drawnSector);
  turn = CallAfter(this, duration, [this] { applyReward(); });
  return duration;
}

void SpinController::FinishTurn() {
  if (!turn.IsRunning()) return;
  // Stopped first, so that the job cannot offer the same reward again later.
  turn.Stop();
  applyReward();
}

void SpinController::applyReward() {
  engine->Settle();
  _PopupSpin->ShowReward(drawnSector);
}

}  // namespace astrion

#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Jobs.h"

namespace astrion {

class PopupSpin;
class SpinEngine;

// Draws a sector, turns the wheel to it, and hands it to the popup when the wheel has stopped.
class SpinController : public Component {
 public:
  // Returns how long the turn will last, or 0 when one is still under way.
  float spin();
  // Ends the turn, if there is one, without waiting for the wheel.
  void FinishTurn();

  Ref<PopupSpin> _PopupSpin;
  Ref<SpinEngine> engine;

 private:
  void applyReward();

  int drawnSector = 0;
  Job turn;
};

}  // namespace astrion

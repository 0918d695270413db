#pragma once

#include "engine/time/Jobs.h"
#include "meta/shop/PackPopups.h"

namespace astrion {

// Offers the thirty-day pass.
class PopupAstrionPass : public StayingOffer<PopupAstrionPass> {};

// While a pass runs: the days it has left, and the wait for tomorrow's reward. It closes at midnight.
class PopupAstrionPassActive : public Popup<PopupAstrionPassActive> {
 public:
  static void Show() { Open().GetTime(); }
  void ButtonClose() { Dissmiss(); }

  Ref<Label> txtRemainingTime, txtNextSendingTime;

 private:
  void GetTime();
  Routine CoolDownTime(int secondsToMidnight);

  Job CheckDelayTime;
};

}  // namespace astrion

#pragma once

#include "core/ui/BasePopup.h"
#include "engine/time/Jobs.h"

namespace astrion {

class Label;

// Offers a fallen party one fighter back, for gems or a video, and declines by itself after a countdown.
class PopupRevival : public Popup<PopupRevival> {
 public:
  static constexpr int kSecondsToChoose = 7;

  // `curRevival` counts the offers made before this one. Either callback is to dismiss the popup.
  static void Show(int curRevival, Action actRevival, Action actClose);

  void RevivalByCoin();
  void RevivalByVideo();
  void ButtonClose();

  Ref<Label> txtPrice, txtTimeCoolDown;

 private:
  Routine CountDown();
  int Price() const;

  int curRevival = 0;
  Action actRevival, actClose;
};

}  // namespace astrion

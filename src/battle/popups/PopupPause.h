#pragma once

#include "core/ui/BasePopup.h"

namespace astrion {

// Stops the battle's time. `instance` is set exactly while the game is paused.
class PopupPause : public Popup<PopupPause> {
 public:
  static void Show(Action btnHome);
  // Leaves the time scale to the caller.
  static void Dismiss();

  void ButtonResume();
  void ButtonHome();

 private:
  Action Home;
};

}  // namespace astrion

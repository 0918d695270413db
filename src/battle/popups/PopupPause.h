#pragma once

#include "battle/popups/ResultPopup.h"

namespace astrion {

// Stops the battle's time. `instance` is set exactly while the game is paused. Dismissing it leaves the
// time scale to the caller.
class PopupPause : public BannerPopup<PopupPause> {
 public:
  static void Show(Action btnHome);

  void ButtonResume();
  void ButtonHome();

 private:
  Action Home;
};

}  // namespace astrion

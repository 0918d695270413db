/*
 * Opening stops time, and resuming sets the scale back to 1 before dismissing; going home only
 * posts the stored action.
 */
#include "battle/popups/PopupPause.h"

#include "core/flow/Controller.h"
#include "engine/time/Jobs.h"

namespace astrion {

void PopupPause::Show(Action btnHome) {
  Open().Home = std::move(btnHome);
  Controller::instance->ChangeTimeScale(0);
}

void PopupPause::ButtonResume() {
  Controller::instance->ChangeTimeScale(1);
  Dismiss();
}

void PopupPause::ButtonHome() { Post(Home); }

}  // namespace astrion

#pragma once

namespace astrion::bench {

class TimedGame;

// From the main menu through every screen, and the popups that a tap opens there.
// The frames after a tap are named after the control.
void TourMenus(TimedGame& game);
// A few seconds of fighting in each arena.
void TourArenas(TimedGame& game);

}  // namespace astrion::bench

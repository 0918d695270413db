#pragma once

// The local notifications that call the player back.
namespace astrion::Reminders {

// At each start: one for tomorrow, in place of the one that an earlier start left pending, and, once a day,
// up to two for later today.
void Schedule();

}  // namespace astrion::Reminders

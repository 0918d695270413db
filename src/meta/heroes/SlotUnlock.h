#pragma once

#include "engine/base/Callback.h"

namespace astrion {

// Asks whether to open a locked party slot for its price, and calls back once that is paid and done.
void OfferSlotUnlock(int slot, Action onUnlocked);

}  // namespace astrion

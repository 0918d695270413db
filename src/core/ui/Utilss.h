#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/time/Routine.h"

namespace astrion::Utilss {

// "01:02:05".
std::string ConvertStringToTime(int seconds);
// "02:05": whole hours are dropped.
std::string ConvertIntToTime(int seconds);

// Each runs the action once, after its wait.
Routine delayCoroutine(Action action, float delay);
Routine delayCoroutineOneSecond(Action action);
Routine delayCoroutineRealtime(Action action, float delay);
Routine endFrameCoroutine(Action action);

// Both ends included, in either order.
bool isBeetween(float param, float a, float b);

}  // namespace astrion::Utilss

/*
 * Formats times and tests ranges, and builds the delayed calls on one routine that differs only in
 * what it waits for.
 */
#include "core/ui/Utilss.h"

#include <algorithm>

#include <fmt/format.h>

namespace astrion::Utilss {
namespace {

Routine RunAfter(Wait wait, Action action) {
  // Both parameters are held by value in the routine, so they outlive the call that started it.
  co_await wait;
  action();
}

}  // namespace

std::string ConvertStringToTime(int seconds) {
  // Hours are not wrapped: 3725 seconds give "01:02:05", and 360000 give "100:00:00".
  return fmt::format("{:02}:{}", seconds / 3600, ConvertIntToTime(seconds));
}

std::string ConvertIntToTime(int seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

Routine delayCoroutine(Action action, float delay) { return RunAfter(Seconds(delay), std::move(action)); }
Routine delayCoroutineOneSecond(Action action) { return delayCoroutine(std::move(action), 1); }
Routine endFrameCoroutine(Action action) { return RunAfter(EndOfFrame(), std::move(action)); }

Routine delayCoroutineRealtime(Action action, float delay) {
  return RunAfter(RealSeconds(delay), std::move(action));
}

bool isBeetween(float param, float a, float b) { return std::min(a, b) <= param && param <= std::max(a, b); }

}  // namespace astrion::Utilss

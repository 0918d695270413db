/*
 * Finds the two keys around a time by binary search and blends their values by the later key's
 * ease.
 */
#include "engine/time/KeyCurve.h"

#include "engine/base/Math.h"

namespace astrion {

float KeyCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // This key is strictly later than `time`, so the divisor below is above zero even when keys
  // share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace astrion

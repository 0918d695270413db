#pragma once

#include <vector>

#include "engine/time/Ease.h"

namespace astrion {

// A value over time, given by keys in time order. It holds still before the first and after the last.
struct KeyCurve {
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // of the way from the key before to this one
  };

  float Evaluate(float time) const;

  std::vector<Key> keys;
};

}  // namespace astrion

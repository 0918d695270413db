#pragma once

#include <cstdint>

namespace astrion {

// A small generator that gives the same numbers for a seed on every platform.
class Rng {
 public:
  explicit Rng(std::uint64_t seed = 0) : state(seed) {}

  // From `low` up to but not including `high`; `low` when the range is empty.
  int Range(int low, int high);
  // Both ends included.
  float Range(float low, float high);

 private:
  std::uint64_t Next();

  std::uint64_t state;
};

namespace Random {

void Seed(std::uint64_t seed);

// The draws that the rules depend on.
int Range(int low, int high);
float Range(float low, float high);

// A stream of its own for sparks and the like, so that changing a look never changes a fight.
Rng& Cosmetic();

}  // namespace Random
}  // namespace astrion

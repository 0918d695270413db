/*
 * Draws numbers by stepping a 64-bit state by a constant and mixing the result. Each run of the
 * engine keeps two such streams, one behind the free Range functions and one handed out by
 * Cosmetic.
 */
#include "engine/base/Random.h"

#include "engine/base/PerRun.h"

namespace astrion {
namespace {

struct Streams {
  Rng rules, cosmetic;
};

}  // namespace

std::uint64_t Rng::Next() {
  std::uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

int Rng::Range(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Rng::Range(float low, float high) {
  // The top 24 bits all fit a float exactly, so the quotient reaches both 0 and 1.
  constexpr float kLargest24Bit = 0xffffff;
  return low + (high - low) * (static_cast<float>(Next() >> 40) / kLargest24Bit);
}

void Random::Seed(std::uint64_t seed) { PerRun<Streams>() = {Rng(seed), Rng(~seed)}; }
int Random::Range(int low, int high) { return PerRun<Streams>().rules.Range(low, high); }
float Random::Range(float low, float high) { return PerRun<Streams>().rules.Range(low, high); }
Rng& Random::Cosmetic() { return PerRun<Streams>().cosmetic; }

}  // namespace astrion

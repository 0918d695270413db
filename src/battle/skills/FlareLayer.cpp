/*
 * Works out where one copy of a shape stands and how opaque it is, from the layer's settings, an
 * index, a clock and a seed. Nothing is kept between calls, so equal arguments give an equal copy.
 */
#include "battle/skills/FlareLayer.h"

#include "engine/base/Random.h"

namespace astrion {
namespace {

constexpr float kThrobsPerSecond = 7;
constexpr float kFlickersPerSecond = 20;

float EaseOut(float t) { return t * (2 - t); }

}  // namespace

float Swell::At(float life) const {
  return life < peakAt ? Lerp(first, peak, EaseOut(life / peakAt))
                       : Lerp(peak, last, (life - peakAt) / (1 - peakAt));
}

std::optional<FlareLayer::Copy> FlareLayer::CopyAt(int index, float clock, unsigned seed) const {
  const auto place = static_cast<float>(index);
  const auto copies = static_cast<float>(count);
  // The whole part counts finished lives and feeds the dice; the fraction is the present life.
  // With a period of 2 and four copies, copy 1 starts at 0.25 and is reborn at clock 1.5.
  const float lives = period == 0 ? 0 : clock / period + (once ? 0 : place / copies);
  if (once && lives >= 1) return std::nullopt;
  const float life = lives - std::floor(lives);

  // The same dice for as long as this copy lives.
  Rng dice(std::uint64_t{seed} << 32 | static_cast<unsigned>(lives) << 8 | static_cast<unsigned>(index));
  // Dividing by the number of copies keeps a full circle from doubling its first ray: a fan of 90
  // over three copies gives -30, 0 and 30.
  const float ray =
      turn + spin * clock + fan * (place - (copies - 1) / 2) / copies + dice.Range(-jitter, jitter);
  const Vec2 stray{dice.Range(-scatter.x, scatter.x), dice.Range(-scatter.y, scatter.y)};
  const Vec2 along = out + step * place + stray + travel * (once ? EaseOut(life) : life);

  Vec2 scale = size * grow.At(life) * (1 + throb * std::sin(clock * kThrobsPerSecond * 2 * kPi + place));
  if (flicker && (static_cast<int>(clock * kFlickersPerSecond) + index) % 2 == 1) scale.y = -scale.y;

  // Taking the ray off again cancels the turn that the product below applies.
  const float angle = tilt + twirl * clock - (upright ? ray : 0);
  return Copy{Affine::From(at, 0, squash) * Affine::From({}, ray) * Affine::From(along, angle, scale),
              alpha.At(life)};
}

}  // namespace astrion

/*
 * Turns a fraction of time into a fraction of the way. The basic curves are written for a slow
 * start, and Out and InOut derive the other forms by mirroring them. Results may leave the range 0
 * to 1 between the ends, as with Back and OutElastic.
 */
#include "engine/time/Ease.h"

#include "engine/base/Math.h"

namespace astrion {
namespace {

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

// Pulls back before moving on: at t = 0.5 it gives about -0.09, and it turns positive near t =
// 0.63.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// The first half is the curve at half size, the second its mirror image. Quad at t = 0.75 gives 1
// - 0.25 / 2 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

// A fall and three ever lower hops, each a parabola about its own peak.
float OutBounce(float t) {
  const float x = t * 2.75f;
  // A hop equals 1 at `halfWidth` either side of its peak, so neighbours join without a jump. The
  // second spans x from 1 to 2 and dips to 0.75 at 1.5.
  const auto hop = [x](float peak, float halfWidth) { return 1 + Quad(x - peak) - Quad(halfWidth); };
  if (x < 1) return hop(0, 1);
  if (x < 2) return hop(1.5f, 0.5f);
  return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are returned exactly because a formula may miss them: OutElastic would give about
  // 1.0005 at t = 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
  }
  return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
  static constexpr std::string_view kNames[] = {
      "Linear",    "InQuad", "OutQuad", "InOutQuad", "InCubic",   "OutCubic",  "InOutCubic",
      "InOutSine", "InBack", "OutBack", "InOutBack", "OutBounce", "OutElastic"};
  const auto* found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) return std::nullopt;
  // The position is cast straight to the enum, so the names must stay in the order of the
  // enumerators.
  return static_cast<Ease>(found - kNames);
}

}  // namespace astrion

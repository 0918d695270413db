/*
 * Supplies the plane geometry for the engine: vectors, angles in degrees, rectangles and
 * transforms. A transform is built by `From`, chained with `*`, and applied to points, directions
 * or whole rectangles. All of it works on plain values and shares no state.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>

namespace astrion {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kRadToDeg = 57.29578f;
inline constexpr float kDegToRad = kPi / 180;

// `t` is not clamped, and values beyond 0 to 1 extrapolate. For whole numbers of turn it takes the
// plain difference, so 350 to 10 passes through 180.
template <class T>
T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
inline Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
// If `low` exceeds `high` on an axis, `high` wins, because `Min` is applied last.
inline Vec2 Clamp(Vec2 v, Vec2 low, Vec2 high) { return Min(Max(v, low), high); }

// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec2{};
}

// Angles are degrees, anticlockwise from +x.
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }
inline Vec2 Direction(float degrees) {
  return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

// The same angle within [0, 360).
inline float WrapAngle(float degrees) {
  // The floor rounds downward for negatives too: -30 has a floor of -1 and becomes 330.
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle plus 360 can round to exactly 360, which lies outside the range.
  return wrapped < 360 ? wrapped : 0;
}

struct Rect {
  Vec2 min, max;

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  // Also true of a rectangle turned inside out, which is what `Intersect` returns for two that lie
  // apart.
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // The edges count as inside, whereas `Overlaps` does not count rectangles that merely touch.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersect(const Rect& other) const { return {Max(min, other.min), Min(max, other.max)}; }
  bool Overlaps(const Rect& other) const { return !Intersect(other).IsEmpty(); }
  bool operator==(const Rect&) const = default;
};

// A 2D transform, as the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin;

  // Scales, then turns, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    // No turn gives exact axes and saves the sine and cosine.
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // The second axis is the first turned a quarter anticlockwise: (1, 0) gives (0, 1).
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
  }

  // For directions and sizes, which the origin must not shift.
  Vec2 Along(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator*(Vec2 point) const { return Along(point) + origin; }
  // The inner transform is applied first, so a parent stands on the left of its child.
  Affine operator*(const Affine& inner) const {
    return {Along(inner.x), Along(inner.y), *this * inner.origin};
  }
  float Determinant() const { return x.x * y.y - x.y * y.x; }

  // A flattened transform has no inverse, and sends everything to the origin.
  Affine Inverse() const {
    const float determinant = Determinant();
    // A zero `k` clears both axes, and with them the origin worked out below, instead of dividing
    // by nearly nothing.
    const float k = std::abs(determinant) > 1e-12f ? 1 / determinant : 0;
    Affine inverse{Vec2{y.y, -x.y} * k, Vec2{-y.x, x.x} * k, {}};
    // Needs the inverted axes, so it follows them: the old origin must be sent back to zero.
    inverse.origin = -inverse.Along(origin);
    return inverse;
  }

  // The smallest upright rectangle around the transformed one. The absolute values add up what
  // each axis contributes, so a 2 by 1 rectangle turned by 90 degrees gives 1 by 2, up to
  // rounding.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(*this * rect.Centre(), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                                std::abs(x.y * size.x) + std::abs(y.y * size.y)});
  }
};

}  // namespace astrion

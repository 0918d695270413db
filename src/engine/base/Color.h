/*
 * Holds a colour as four floats, with constant expressions to build, multiply and mix them, so
 * that colours can be fixed at compile time.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace astrion {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  // The shift comes before the mask: for 0xff9d1c, a shift of 8 leaves 0xff9d, and the mask 0x9d,
  // which is 157 / 255.
  const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xff) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

// `t` is not clamped, so a value outside 0 to 1 goes beyond the two colours.
constexpr Color Mix(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White and not black, so that mixing it with white changes the alpha alone.
inline constexpr Color kClear{1, 1, 1, 0};

// Reads "#rrggbb", "#rrggbbaa" or the name of a common colour.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace astrion

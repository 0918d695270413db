/*
 * Works out colours from tokens and writes them into SVG text. `Fill` finds the tokens, `Resolve`
 * follows names and steps down to a fixed colour, and `ToHex` writes the result.
 */
#include "core/looks/Palette.h"

#include "core/looks/LookFiles.h"

namespace astrion::Looks {
namespace {

constexpr Color kRimLight = Rgb(0x9be8ff);
constexpr Color kSunlight = Rgb(0xfffbd0);

// Shade and Light match their namesakes in tools/art/svg.py, which treat the parts' fixed colours.
Color Shade(Color c) {
  constexpr float kLevel = 1.f / 255;
  // Red minus blue in levels of 0 to 255. Warm colours lose more green, so they shade toward red:
  // (200, 120, 60) has warmth 140 and becomes about (164, 72, 52). Grey 100 takes the other branch
  // and turns bluish, (64, 68, 94).
  const float warmth = (c.r - c.b) / kLevel;
  if (warmth > 24 && c.r > c.g)
    return {c.r * 0.82f, c.g * (warmth > 70 ? 0.6f : 0.72f), c.b * 0.66f + 12 * kLevel};
  return {c.r * 0.64f, c.g * 0.68f, c.b * 0.8f + 14 * kLevel};
}

Color Light(Color c, float amount) {
  // The floor keeps black from dividing by zero below.
  const float peak = std::max({c.r, c.g, c.b, 0.004f});
  // The cap stops the brightest channel at 1, which keeps the hue. At amount 0.3, a peak of 0.5
  // gains 1.33, but a peak of 0.9 only 1.11.
  const float gain = std::min(1 + amount * 1.1f, 1 / peak);
  return Mix(c * Color{gain, gain, gain}, kSunlight, amount * (0.25f + 0.6f * peak * peak * peak));
}

Color Stepped(Color color, std::string_view step) {
  constexpr std::string_view kLight = "light";
  if (step == "shade") return Shade(color);
  if (step == "rim") return Mix(color, kRimLight, 0.6f);
  if (!step.starts_with(kLight)) throw Fault(fmt::format("unknown colour step {}", step));
  return Light(color, std::stof(std::string(step.substr(kLight.size()))) / 100);
}

Color Follow(const Palette& palette, std::string_view token, std::size_t namesFollowed) {
  // Splitting at the last dot makes the steps apply from left to right: "skin.shade.rim" is shaded
  // first, then rimmed.
  if (const auto dot = token.rfind('.'); dot != token.npos) {
    return Stepped(Follow(palette, token.substr(0, dot), namesFollowed), token.substr(dot + 1));
  }
  if (const auto fixed = token.starts_with('#') ? ParseColor(token) : std::nullopt) return *fixed;
  // A chain without a loop follows each name once at most, so a count above the number of tokens
  // proves a loop.
  if (namesFollowed > palette.tokens.size())
    throw Fault(fmt::format("colour {} is defined by itself", token));
  return Follow(palette, Named(palette.tokens, std::string(token), "colour"), namesFollowed + 1);
}

}  // namespace

Color Palette::Resolve(std::string_view token) const { return Follow(*this, token, 0); }

std::string ToHex(Color color) {
  const auto level = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", level(color.r), level(color.g), level(color.b));
}

std::string Palette::Fill(std::string_view text) const {
  std::string filled;
  for (std::size_t open; (open = text.find('{')) != text.npos;) {
    const std::size_t close = text.find('}', open);
    if (close == text.npos) throw Fault("a colour token is not closed");
    filled.append(text.substr(0, open)).append(ToHex(Resolve(text.substr(open + 1, close - open - 1))));
    // Goes on after the brace, so the colour just written is not searched again.
    text.remove_prefix(close + 1);
  }
  return filled.append(text);
}

}  // namespace astrion::Looks

#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/ui/Label.h"

// The game's colours and type. Sizes are interface units.
namespace astrion::kit {

inline constexpr Color kInk = Rgb(0x1a1033);
inline constexpr Color kGold = Rgb(0xffc233);
inline constexpr Color kPaleGold = Rgb(0xfff3b0);
inline constexpr Color kEnergy = Rgb(0x5ff2ff);
inline constexpr Color kMist = Rgb(0xe4e8ff);
inline constexpr Color kBrown = Rgb(0x80492e);
inline constexpr Color kNight = Rgb(0x0e0a30);
inline constexpr Color kPopupDim = kNight.WithAlpha(0.78f);

// Gold leads on, green buys or claims, blue is a plain choice, red leaves, purple shows a video.
enum class Tone { gold, green, blue, red, purple, teal, neutral };

struct TextStyle {
  float size = 36;
  Color color = kWhite;
  std::optional<Color> bottomColor;
  float outline = 0.1f;
  Align align = Align::centre;
  bool wrap = false;

  constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
  constexpr TextStyle Colored(Color value) const {
    return With(&TextStyle::color, value).With(&TextStyle::bottomColor, std::nullopt);
  }
  constexpr TextStyle Left() const { return With(&TextStyle::align, Align::left); }
  constexpr TextStyle Right() const { return With(&TextStyle::align, Align::right); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::wrap, true); }

 private:
  constexpr TextStyle With(auto field, auto value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
};

// Outlined, for any background.
inline constexpr TextStyle kTitle{68, kWhite, Rgb(0xffe98a)};
inline constexpr TextStyle kHeading{50, kPaleGold, kGold};
inline constexpr TextStyle kButtonText{46};
inline constexpr TextStyle kValue{40};
inline constexpr TextStyle kCaption{32};
inline constexpr TextStyle kSmall{26};
// Plain, for parchment and for dark panels.
inline constexpr TextStyle kBody{.size = 42, .color = kBrown, .outline = 0, .wrap = true};
inline constexpr TextStyle kNote{.size = 32, .color = kMist, .outline = 0, .wrap = true};

}  // namespace astrion::kit

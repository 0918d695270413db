/*
 * Wraps a text in a rich-text colour tag for labels.
 */
#pragma once

#include <string>

namespace astrion {

enum class ColorState { red, yellow, green };

namespace ColorText {

inline constexpr char redColor[] = "<color=red>";
inline constexpr char yellowColor[] = "<color=yellow>";
inline constexpr char greenColor[] = "<color=green>";
inline constexpr char endColor[] = "</color>";

// "5" in red becomes "<color=red>5</color>". Yellow is also the result for a value outside the
// enum.
inline std::string ChangeColor(const std::string& value, ColorState color) {
  const char* tag = color == ColorState::red     ? redColor
                    : color == ColorState::green ? greenColor
                                                 : yellowColor;
  return tag + value + endColor;
}

}  // namespace ColorText
}  // namespace astrion

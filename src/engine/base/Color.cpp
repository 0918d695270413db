/*
 * Reads a colour from text, trying the fixed names first and then the hexadecimal forms.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <utility>

namespace astrion {

std::optional<Color> ParseColor(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> kNamed[] = {
      {"white", kWhite},         {"black", kBlack},          {"red", Rgb(0xff5a5a)},
      {"green", Rgb(0x8cf04e)},  {"yellow", Rgb(0xffe45c)},  {"blue", Rgb(0x5cc8ff)},
      {"orange", Rgb(0xff9d1c)}, {"magenta", Rgb(0xff7ae0)}, {"aqua", Rgb(0x5ff2ff)}};
  for (const auto& [name, color] : kNamed) {
    if (text == name) return color;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

  std::uint32_t hex = 0;
  const char* end = text.data() + text.size();
  // Every character must be a digit: "#12g456" stops at the g and gives nothing.
  if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
  // With eight digits the last two are the alpha: "#ff000080" gives 0xff0000 and 128 / 255, about
  // 0.5.
  return text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, static_cast<float>(hex & 0xff) / 255);
}

}  // namespace astrion

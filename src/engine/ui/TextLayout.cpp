/*
 * Turns UTF-8 text with colour tags into placed letters in two passes. `Letters` first strips the
 * tags and gives each character its colour; `Of` then walks that flat list, placing letters by
 * kerning and advance and starting a new row at a line feed or an overflow. Tags therefore take no
 * width and may span rows.
 */
#include "engine/ui/TextLayout.h"

#include <bit>

#include "engine/gfx/Font.h"

namespace astrion {
namespace {

using Letter = TextLayout::Letter;

// Needs non-empty text. The lead byte's leading ones give the length, held within 1 to 4 and the
// bytes left, so a cut-off sequence can't read past the end. C3 A9 gives 3, then 3 << 6 | 29 hex,
// which is E9.
char32_t TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const auto length =
      std::clamp<std::size_t>(std::countl_one(lead), 1, std::min<std::size_t>(4, text.size()));
  char32_t code = length == 1 ? lead : lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3f);
  text.remove_prefix(length);
  return code;
}

std::vector<Letter> Letters(std::string_view text) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  std::vector<Letter> letters;
  // The bottom entry, no colour, is never popped, so a stray closing tag is merely dropped and
  // `back` stays valid.
  std::vector<std::optional<Color>> colors{std::nullopt};
  while (!text.empty()) {
    if (const auto end = text.starts_with(kOpen) ? text.find('>') : text.npos; end != text.npos) {
      colors.push_back(ParseColor(text.substr(kOpen.size(), end - kOpen.size())));
      text.remove_prefix(end + 1);
    } else if (text.starts_with(kClose)) {
      if (colors.size() > 1) colors.pop_back();
      text.remove_prefix(kClose.size());
    } else {
      letters.push_back({TakeUtf8(text), colors.back()});
    }
  }
  return letters;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, std::optional<float> wrapWidth) {
  Font& font = Font::Get();
  const std::vector<Letter> letters = Letters(text);
  TextLayout layout;

  // `<=` gives empty text one row, and a final line feed an empty row after it. The increment
  // steps over the line feed or space that ended the row.
  for (std::size_t next = 0; next <= letters.size(); ++next) {
    Row& row = layout.rows.emplace_back();
    const std::size_t first = next;
    std::size_t lastSpace = first;
    for (; next < letters.size() && letters[next].code != '\n'; ++next) {
      Letter letter = letters[next];
      if (letter.code == ' ') lastSpace = next;
      letter.x = row.width + (next > first ? font.Kerning(letters[next - 1].code, letter.code) : 0);
      row.width = letter.x + font.Advance(letter.code);
      row.letters.push_back(letter);

      // Goes back to the last space: if "ab cd" overflows at d, the row keeps "ab" and the next
      // starts at c. A word with no space before it in its row is left whole, however wide.
      if (wrapWidth && row.width > *wrapWidth && lastSpace > first) {
        next = lastSpace;
        row.width = row.letters[next - first].x;
        row.letters.resize(next - first);
        break;
      }
    }
    layout.size.x = std::max(layout.size.x, row.width);
  }
  layout.size.y = font.CapHeight() + kLineHeight * static_cast<float>(layout.rows.size() - 1);
  return layout;
}

}  // namespace astrion

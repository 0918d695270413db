#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace astrion {

// A text broken into lines. All measures are multiples of the type size.
struct TextLayout {
  static constexpr float kLineHeight = 1.15f;

  struct Letter {
    char32_t code = 0;
    std::optional<Color> color;  // from a <color=...> tag
    float x = 0;
  };
  struct Row {
    std::vector<Letter> letters;
    float width = 0;
  };

  // Breaks at line feeds, and between words where a line would grow wider than `wrapWidth`.
  static TextLayout Of(std::string_view text, std::optional<float> wrapWidth);

  std::vector<Row> rows;
  Vec2 size;  // from the top of the first row's capitals to the last row's baseline
};

}  // namespace astrion

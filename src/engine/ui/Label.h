#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace astrion {

enum class Align : std::uint8_t { left, centre, right };

// Text in its node's rectangle, centred from top to bottom. It may hold <color=red>tags</color>.
class Label : public Graphic {
 public:
  static constexpr float kSmallestSize = 20;

  Label() = default;
  explicit Label(std::string text) : text(std::move(text)) {}

  // Whether the text is too large for the rectangle even after wrapping and shrinking.
  bool Overflows() const;
  // The room the text really takes, in the node's units.
  Vec2 TextSize() const;

  void Draw(Painter& painter) const override;

  std::string text;
  float fontSize = 36;
  Align align = Align::centre;
  bool wrap = false;
  bool shrinkToFit = true;
  // The letters shade from `color` at the top to this at the baseline.
  std::optional<Color> bottomColor;
  Color outlineColor = kBlack;
  float outline = 0;  // as a share of the type size

 private:
  struct Setting {
    std::string text;
    Vec2 box{-1, -1};
    float askedSize = 0, size = 0;
    TextLayout layout;

    bool Fits() const;
  };

  const Setting& SetIn(Vec2 box) const;

  mutable Setting setting;  // kept until the text, its size or the box changes
};

}  // namespace astrion

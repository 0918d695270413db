#pragma once

#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"

namespace astrion {

struct Region;

// Fills its node's rectangle with a sprite, or with plain colour when it has none. It serves the world too.
// It is rasterised for the rectangle's size, so make a picture larger by size and animate it by scale.
class Image : public Graphic {
 public:
  enum class Fit : std::uint8_t {
    stretch,  // a nine-slice keeps its borders
    contain,
    cover,
    disc,  // a square picture cut round; its edge is hard, so put a ring over it
  };
  enum class Fill : std::uint8_t { fromLeft, fromRight, fromBottom, clockwise, anticlockwise };

  Image() = default;
  explicit Image(Sprite sprite) : sprite(sprite) {}

  void Draw(Painter& painter) const override;

  Sprite sprite;
  Fit fit = Fit::stretch;
  Fill fill = Fill::fromLeft;  // the two radial kinds start at the top
  float fillAmount = 1;
  Form form = Form::normal;
  bool additive = false;
  // Below 1 saves memory on soft pictures; above 1 keeps one sharp that is turned or enlarged.
  float detail = 1;
  // Draws a nine-slice's borders larger or smaller than they were drawn.
  float borderScale = 1;

 private:
  void DrawSliced(Painter& painter, const Rect& area) const;
  void DrawDisc(Painter& painter, const Region& picture, const Rect& area) const;
  void DrawRadial(Painter& painter, const Region& picture, const Rect& area) const;
  void DrawPatch(Painter& painter, const Region& picture, const Rect& whole, const Rect& area,
                 const Rect& part) const;

  mutable Sprite lastShown;
};

inline Tween TweenFill(Image& image, float to, float seconds) {
  return TweenValue(image, image.fillAmount, to, seconds,
                    [&image](float amount) { image.fillAmount = amount; });
}

}  // namespace astrion

/*
 * Lays out text for its box and draws it letter by letter. `SetIn` keeps the last layout and makes
 * a new one only when the text, box or asked size changes; `Overflows`, `TextSize` and `Draw` all
 * go through it, so they agree on wrapping and size. Layout measures are multiples of the type
 * size and are multiplied by `size` to give units.
 */
#include "engine/ui/Label.h"

#include "engine/gfx/Font.h"
#include "engine/gfx/Painter.h"
#include "engine/scene/Node.h"

namespace astrion {
namespace {

constexpr float kShrinkStep = 2;
// Room for the tails below the last baseline, and as much above.
constexpr float kTailRoom = 0.25f;

}  // namespace

bool Label::Setting::Fits() const {
  return layout.size.x * size <= box.x + 0.5f && (layout.size.y + kTailRoom) * size <= box.y + 0.5f;
}

const Label::Setting& Label::SetIn(Vec2 box) const {
  // Compares the asked size, not the one in use, since shrinking would otherwise force a new
  // layout at each call.
  if (setting.text == text && Distance(setting.box, box) < 0.01f && setting.askedSize == fontSize)
    return setting;
  setting = {text, box, fontSize, fontSize};
  while (true) {
    // Laid out again at each step, because smaller type gets more on a row: a box 360 units wide
    // is 10 type sizes at 36 but 12 at 30.
    setting.layout = TextLayout::Of(text, wrap ? std::optional(box.x / setting.size) : std::nullopt);
    if (!shrinkToFit || setting.Fits() || setting.size <= kSmallestSize) return setting;
    setting.size = std::max(setting.size - kShrinkStep, kSmallestSize);
  }
}

bool Label::Overflows() const { return !text.empty() && !SetIn(node.RectSize()).Fits(); }

Vec2 Label::TextSize() const {
  const Setting& set = SetIn(node.RectSize());
  return set.layout.size * set.size;
}

void Label::Draw(Painter& painter) const {
  const Placement& where = painter.Where();
  if (text.empty() || !painter.Sees(where.rect)) return;
  const Setting& set = SetIn(where.rect.Size());

  // Type of 36 units at a density of 1.5 is rasterised at 54 pixels, and an outline of 0.1 then
  // rounds to 22 quarter pixels.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(set.size * where.density)));
  const int outlineQuarters = static_cast<int>(std::lround(outline * static_cast<float>(pixelSize) * 4));
  const float unit = 1 / where.density;
  const float capHeight = Font::Get().CapHeight() * set.size;

  // Text at rest is set on whole pixels, which keeps it crisp.
  const bool atRest = where.toScreen.x.y == 0 && std::abs(where.toScreen.x.x * unit - 1) < 0.002f;
  const Affine fromScreen = where.toScreen.Inverse();
  const auto snapped = [&](Vec2 pen) {
    const Vec2 pixel = where.toScreen * pen;
    return atRest ? fromScreen * Vec2{std::round(pixel.x), std::round(pixel.y)} : pen;
  };

  const auto drawLetter = [&](const TextLayout::Letter& letter, Vec2 pen, bool asOutline) {
    const Region& glyph = painter.Glyph(letter.code, pixelSize, asOutline ? outlineQuarters : 0);
    const Vec2 topLeft = pen + glyph.corner * unit, bottomRight = topLeft + glyph.pixels * Vec2{unit, -unit};
    const auto shade = [&](float y) {
      if (asOutline) return outlineColor.WithAlpha(outlineColor.a * color.a);
      if (letter.color) return letter.color->WithAlpha(color.a);
      // The mix runs from 0 at the baseline to 1 at capital height; the clamp keeps tails in the
      // bottom colour.
      return Mix(bottomColor.value_or(color).WithAlpha(color.a), color, Clamp01((y - pen.y) / capHeight));
    };
    const Color top = shade(topLeft.y), bottom = shade(bottomRight.y);
    const Vertex corners[] = {{{topLeft.x, bottomRight.y}, {0, 0}, bottom},
                              {bottomRight, {1, 0}, bottom},
                              {{bottomRight.x, topLeft.y}, {1, 1}, top},
                              {topLeft, {0, 1}, top}};
    painter.Quad(glyph, corners);
  };

  // Every outline goes down before any letter, or it would bite into its neighbour.
  for (const bool asOutline : {true, false}) {
    if (asOutline && outlineQuarters == 0) continue;
    float baseline = where.rect.Centre().y + set.layout.size.y * set.size / 2 - capHeight;
    for (const TextLayout::Row& row : set.layout.rows) {
      // `align` counts 0, 1, 2, so of 100 spare units 0, 50 or 100 go to the left of the row.
      const float left =
          where.rect.min.x + (set.box.x - row.width * set.size) * static_cast<float>(align) / 2;
      for (const TextLayout::Letter& letter : row.letters) {
        if (letter.code != ' ')
          drawLetter(letter, snapped({left + letter.x * set.size, baseline}), asOutline);
      }
      baseline -= TextLayout::kLineHeight * set.size;
    }
  }
}

}  // namespace astrion

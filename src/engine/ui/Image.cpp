#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/gfx/Painter.h"

namespace astrion {
namespace {

// Units by which a border may differ from the middle's scale and still be drawn with it in one piece.
constexpr float kSeamless = 0.01f;

}  // namespace

void Image::Draw(Painter& painter) const {
  Rect area = painter.Where().rect;
  if (area.IsEmpty() || !painter.Sees(area)) return;
  if (sprite.Borders() && fit == Fit::stretch) return DrawSliced(painter, area);

  const Region* picture = nullptr;
  if (sprite) {
    const Vec2 ratio = area.Size() / sprite.Size();
    const float least = std::min(ratio.x, ratio.y), most = std::max(ratio.x, ratio.y);
    // A picture pulled far out of shape is a gradient or the like, and needs no pixels for its long side.
    const float units = fit == Fit::contain ? least : fit == Fit::cover ? most : std::min(most, 2 * least);
    if (fit != Fit::stretch) area = Rect::Around(area.Centre(), sprite.Size() * units);
    picture = &painter.Picture(sprite, units * detail, form);
    // A backdrop stays up until the one that replaces it is ready.
    if (picture->texture) lastShown = sprite;
    if (!picture->texture && lastShown && fit == Fit::cover)
      picture = &painter.Picture(lastShown, units * detail, form);
  } else {
    picture = &painter.White();
  }

  if (fit == Fit::disc) return DrawDisc(painter, *picture, area);
  if (fill >= Fill::clockwise && fillAmount < 1) return DrawRadial(painter, *picture, area);
  DrawPatch(painter, *picture, area, area, {{0, 0}, {1, 1}});
}

// Draws so much of one patch of the picture as lies within the filled part of the `whole`.
void Image::DrawPatch(Painter& painter, const Region& picture, const Rect& whole, const Rect& area,
                      const Rect& part) const {
  Rect filled = fit == Fit::cover ? painter.Where().rect : whole;
  const Vec2 missing = filled.Size() * (1 - Clamp01(fillAmount));
  if (fill == Fill::fromLeft) filled.max.x -= missing.x;
  if (fill == Fill::fromRight) filled.min.x += missing.x;
  if (fill == Fill::fromBottom) filled.max.y -= missing.y;

  const Rect shown = area.Intersect(filled);
  if (shown.IsEmpty() || color.a <= 0) return;
  const auto within = [&](Vec2 point) { return part.min + part.Size() * (point - area.min) / area.Size(); };
  painter.Quad(picture, shown, {color, additive}, {}, {within(shown.min), within(shown.max)});
}

void Image::DrawSliced(Painter& painter, const Rect& area) const {
  const Slice slice = sprite.Borders();
  const Vec2 low{slice.left, slice.bottom}, high{slice.right, slice.top};
  const Region& picture = painter.Picture(sprite, borderScale * detail, form);

  // Borders that do not fit shrink together, so that round corners stay round.
  const Vec2 room = area.Size() / Max(low + high, {1, 1});
  const float scale = std::min({borderScale, room.x, room.y});
  const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
  const Vec2 parts[] = {{0, 0}, low / sprite.Size(), 1.f - high / sprite.Size(), {1, 1}};

  // Along an axis where the middle is drawn at the borders' scale, the three patches are one.
  static constexpr int kThree[] = {0, 1, 2, 3}, kOne[] = {0, 3};
  const auto patches = [&](int axis) -> std::span<const int> {
    const float whole = (cuts[3][axis] - cuts[0][axis]) / (parts[3][axis] - parts[0][axis]);
    for (int i = 0; i < 3; ++i) {
      const float drawn = cuts[i + 1][axis] - cuts[i][axis], shown = parts[i + 1][axis] - parts[i][axis];
      if (std::abs(drawn - shown * whole) > kSeamless) return kThree;
    }
    return kOne;
  };
  const std::span<const int> columns = patches(0), rows = patches(1);
  for (std::size_t y = 0; y + 1 < rows.size(); ++y) {
    for (std::size_t x = 0; x + 1 < columns.size(); ++x) {
      const int left = columns[x], right = columns[x + 1], bottom = rows[y], top = rows[y + 1];
      DrawPatch(painter, picture, area, {{cuts[left].x, cuts[bottom].y}, {cuts[right].x, cuts[top].y}},
                {{parts[left].x, parts[bottom].y}, {parts[right].x, parts[top].y}});
    }
  }
}

// With just enough sides that the rim strays from a true circle by no more than a quarter of a pixel.
void Image::DrawDisc(Painter& painter, const Region& picture, const Rect& area) const {
  constexpr float kStray = 0.25f;
  constexpr int kFewestSides = 8, kMostSides = 40;
  const Vec2 shown = painter.Where().toScreen.Bounds(area).Size();
  const float radius = std::max({shown.x, shown.y, 2 * kStray}) / 2;
  const int sides =
      std::clamp(static_cast<int>(std::ceil(kPi / std::acos(1 - kStray / radius))), kFewestSides, kMostSides);
  std::vector<Vertex> rim;
  std::vector<int> fan;
  for (int i = 0; i < sides; ++i) {
    const Vec2 uv = 0.5f + Direction(360.f * static_cast<float>(i) / static_cast<float>(sides)) * 0.5f;
    rim.push_back({area.min + area.Size() * uv, uv, color});
    if (i >= 2) fan.insert(fan.end(), {0, i - 1, i});
  }
  painter.Triangles(picture, rim, fan, additive);
}

// A fan from the centre, with a spoke at every eighth of a turn so that it takes in the corners.
void Image::DrawRadial(Painter& painter, const Region& picture, const Rect& area) const {
  const auto vertex = [&](Vec2 uv) { return Vertex{area.min + area.Size() * uv, uv, color}; };
  const auto rim = [&](float degrees) {
    const Vec2 way = Direction(fill == Fill::clockwise ? 90 - degrees : 90 + degrees);
    return vertex(0.5f + way * (0.5f / std::max(std::abs(way.x), std::abs(way.y))));
  };
  static constexpr int kTriangle[] = {0, 1, 2};
  const float sweep = 360 * fillAmount;
  for (int eighth = 0; static_cast<float>(eighth) * 45 < sweep; ++eighth) {
    const float from = static_cast<float>(eighth) * 45;
    const Vertex corners[] = {vertex({0.5f, 0.5f}), rim(from), rim(std::min(from + 45, sweep))};
    painter.Triangles(picture, corners, kTriangle, additive);
  }
}

}  // namespace astrion

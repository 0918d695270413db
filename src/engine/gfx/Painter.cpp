/*
 * Turns quads and meshes into screen-space corners with premultiplied colours, and adds them to a
 * draw list. A renderer asks for a region with Picture, Glyph or White and passes it to Quad or
 * Triangles; both forms of Quad end in Triangles, which settles visibility and opacity. The
 * placement last given to MoveTo governs transform, alpha and clip, so it must be set before
 * drawing. Without a list, requests still reach Pictures but the geometry is dropped.
 */
#include "engine/gfx/Painter.h"

#include "engine/gfx/Pictures.h"

namespace astrion {
namespace {

// Below this share of the screen, sparing the blending is not worth a batch.
constexpr float kSmallestOpaque = 0.1f;

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and called four times a vertex
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }
// Edges included, so that a sliver of a mesh still counts.
bool Touches(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}
float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }

// Expects the corners in order around the shape, the first edge along x. The match is exact, so a
// rectangle given a quarter turn fails it and merely goes without clearing the list.
bool IsUprightRectangle(std::span<const DrawList::Corner> corners) {
  if (corners.size() != 4) return false;
  const Vec2 a = corners[0].position, c = corners[2].position;
  return corners[1].position == Vec2{c.x, a.y} && corners[3].position == Vec2{a.x, c.y};
}

}  // namespace

Painter::Painter(Pictures& pictures, DrawList* list, PictureNeed rehearsal)
    : pictures(pictures),
      list(list),
      need(list ? PictureNeed::now : rehearsal),
      screen{{}, Stage::ScreenSize()} {}

// A rehearsal sees everything, so that pictures still out of sight are ordered too. Otherwise the
// bounds of the transformed area are tested, and a turned rectangle may pass though none of it
// shows.
bool Painter::Sees(const Rect& area) const {
  return IsRehearsing() || where.toScreen.Bounds(area).Overlaps(where.clip);
}

const Region& Painter::Picture(Sprite sprite, float units, Form form) {
  return pictures.Of(sprite, sprite.Size().x * units * where.density, form, need);
}

const Region& Painter::Glyph(char32_t code, int pixelSize, int outlineQuarterPixels) {
  return pictures.Glyph(code, pixelSize, outlineQuarterPixels, need);
}

const Region& Painter::White() { return pictures.White(); }

void Painter::Quad(const Region& region, const Rect& wholeArea, Ink ink, const Affine& within,
                   const Rect& wholePart) {
  // Only the part of the picture that is not clear is worth its pixels.
  Rect area = wholeArea, part = wholePart;
  // With content from 0.25 to 0.75, a whole part over an area from 0 to 100 is trimmed to an area
  // from 25 to 75. Mirrored, the part becomes 0.75 to 0.25 over that same area.
  for (const int axis : {0, 1}) {
    const float from = part.min[axis], to = part.max[axis];
    // A part without extent stretches one line of the picture over the area; trimming it would
    // divide by zero.
    if (from == to) continue;
    const bool isMirrored = to < from;
    const float low = region.content.min[axis], high = region.content.max[axis];
    part.min[axis] = isMirrored ? std::min(from, high) : std::max(from, low);
    part.max[axis] = isMirrored ? std::max(to, low) : std::min(to, high);
    // Unless the trimmed part still runs the way it did, it has no overlap with the content on
    // this axis.
    if ((part.max[axis] - part.min[axis]) * (to - from) <= 0) return;
    const float length = wholeArea.max[axis] - wholeArea.min[axis];
    if (part.min[axis] != from)
      area.min[axis] = wholeArea.min[axis] + length * (part.min[axis] - from) / (to - from);
    if (part.max[axis] != to)
      area.max[axis] = wholeArea.min[axis] + length * (part.max[axis] - from) / (to - from);
  }
  const Vertex quad[] = {{within * area.min, part.min, ink.color},
                         {within * Vec2{area.max.x, area.min.y}, {part.max.x, part.min.y}, ink.color},
                         {within * area.max, part.max, ink.color},
                         {within * Vec2{area.min.x, area.max.y}, {part.min.x, part.max.y}, ink.color}};
  Quad(region, quad, ink.additive);
}

void Painter::Quad(const Region& region, std::span<const Vertex, 4> vertices, bool additive) {
  static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
  Triangles(region, vertices, kIndices, additive);
}

void Painter::Triangles(const Region& region, std::span<const Vertex> vertices, std::span<const int> indices,
                        bool additive) {
  if (IsRehearsing() || vertices.empty()) return;
  if (!region.texture) {
    isWhole = false;
    return;
  }

  if (region.content != Rect{{0, 0}, {1, 1}}) {
    // A mesh's cells that lie wholly where the picture is clear are left out.
    if (region.content.IsEmpty()) return;
    kept.clear();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec2 a = vertices[indices[i]].uv, b = vertices[indices[i + 1]].uv,
                 c = vertices[indices[i + 2]].uv;
      // Tests the triangle's bounding box, so one that narrowly misses the content may be kept,
      // but none that touches it is lost.
      if (Touches(region.content, {Min(a, Min(b, c)), Max(a, Max(b, c))}))
        kept.insert(kept.end(), indices.begin() + i, indices.begin() + i + 3);
    }
    if (kept.empty()) return;
    indices = kept;
  }

  corners.clear();
  Rect bounds = Rect::Around(where.toScreen * vertices[0].position, {});
  float faintest = 1, strongest = 0;
  for (const auto& [position, uv, color] : vertices) {
    // With premultiplied colours, light that hides nothing behind it is simply a colour with no alpha.
    const float alpha = Clamp01(color.a * where.alpha);
    const Vec2 pixel = where.toScreen * position;
    corners.push_back(
        {pixel,
         region.uv.min + region.uv.Size() * Vec2{uv.x, 1 - uv.y},
         {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(additive ? 0 : alpha)}});
    bounds = {Min(bounds.min, pixel), Max(bounds.max, pixel)};
    faintest = std::min(faintest, alpha), strongest = std::max(strongest, alpha);
  }
  const Rect shown = bounds.Intersect(where.clip);
  // An alpha below about 0.002 rounds to a zero byte, and the mesh is dropped.
  if (shown.IsEmpty() || Byte(strongest) == 0) return;

  const float share = Area(shown) / Area(screen);
  const bool opaque = region.opaque && !additive && faintest >= 1 && share >= kSmallestOpaque;
  // The share is measured on the bounds, which an upright rectangle fills; a turned one could
  // reach as far and leave the screen's corners bare.
  if (opaque && share > 0.9999f && IsUprightRectangle(corners)) {
    // Nothing behind it can show, and so neither can a picture that is missing there.
    list->Clear();
    isWhole = true;
  }
  list->Add({region.texture, where.clip, opaque}, corners, indices);
}

}  // namespace astrion

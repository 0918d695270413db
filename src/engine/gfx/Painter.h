#pragma once

#include <span>

#include "engine/base/Color.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Stage.h"

namespace astrion {

class Pictures;

// How a picture is laid on: tinted, and either covering what is behind or adding its light to it.
struct Ink {
  Color color;
  bool additive = false;
};

struct Vertex {
  Vec2 position;  // in the node's own space
  Vec2 uv;        // within the picture: (0, 0) is its bottom left, (1, 1) its top right
  Color color;
};

// What renderers draw with. Covering and adding share a batch.
class Painter {
 public:
  // With no list to draw into it rehearses: pictures are ordered with that need, and nothing is drawn.
  Painter(Pictures& pictures, DrawList* list, PictureNeed rehearsal = PictureNeed::later);
  bool IsRehearsing() const { return !list; }

  // The node being drawn: its transform, rectangle, alpha and clip.
  const Placement& Where() const { return where; }
  // False when a rectangle of the node's space is certainly out of sight.
  bool Sees(const Rect& area) const;

  // The sprite rasterised for showing at `units` of the node's space to one of its own, at rest.
  // Keep `units` steady while something grows or shrinks: each new value is rasterised anew.
  // A region that is not ready yet draws as nothing.
  const Region& Picture(Sprite sprite, float units, Form form = Form::normal);
  const Region& Glyph(char32_t code, int pixelSize, int outlineQuarterPixels);
  const Region& White();

  // `area` is in a space that `within` maps into the node's. `part` is the share of the picture to show.
  void Quad(const Region& region, const Rect& area, Ink ink, const Affine& within = {},
            const Rect& part = {{0, 0}, {1, 1}});
  void Triangles(const Region& region, std::span<const Vertex> vertices, std::span<const int> indices,
                 bool additive = false);
  void Quad(const Region& region, std::span<const Vertex, 4> vertices, bool additive = false);

  // The display's part.
  void MoveTo(const Placement& placement) { where = placement; }
  // Whether nothing had to be left out for want of its picture.
  bool IsWhole() const { return isWhole; }

 private:
  Pictures& pictures;
  DrawList* list;
  PictureNeed need;  // of what it asks for
  Rect screen;
  Placement where;
  bool isWhole = true;
  std::vector<DrawList::Corner> corners;  // of the triangles in hand
  std::vector<int> kept;                  // of their indices
};

}  // namespace astrion

#pragma once

#include <span>

#include "engine/base/Color.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Stage.h"

namespace astrion {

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

// Turns what renderers draw into as few batches of triangles as it can. Covering and adding share a batch.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);

  // The node being drawn: its transform, rectangle, alpha and clip.
  const Placement& Where() const { return where; }
  // False when a rectangle of the node's space is certainly out of sight.
  bool Sees(const Rect& area) const;

  // The sprite rasterised for showing at `units` of the node's space to one of its own, at rest.
  // Keep `units` steady while something grows or shrinks: each new value is rasterised anew.
  const Region& Picture(Sprite sprite, float units, Form form = Form::normal);
  const Region& Glyph(char32_t code, int pixelSize, int outlineQuarterPixels);
  const Region& White();

  // `area` is in a space that `within` maps into the node's. `part` is the share of the picture to show.
  void Quad(const Region& region, const Rect& area, Ink ink, const Affine& within = {},
            const Rect& part = {{0, 0}, {1, 1}});
  void Triangles(const Region& region, std::span<const Vertex> vertices, std::span<const int> indices,
                 bool additive = false);
  void Quad(const Region& region, std::span<const Vertex, 4> corners, bool additive = false);

  // The stage's part.
  void BeginFrame(Vec2 screenSize);
  void MoveTo(const Placement& placement) { where = placement; }
  void Flush();
  // While rehearsing, everything is rasterised and nothing is drawn.
  void SetRehearsing(bool value) { rehearsing = value; }
  bool IsRehearsing() const { return rehearsing; }
  void ForgetSmallPictures() { atlas.EmptyPages(); }
  int DrawCalls() const { return drawCalls; }

 private:
  struct Packed {
    Vec2 position, uv;
    std::uint8_t rgba[4];
  };

  SDL_Renderer* renderer;
  Atlas atlas;
  Placement where;
  bool rehearsing = false;
  int drawCalls = 0;

  std::vector<Packed> batch;
  std::vector<int> batchIndices;
  SDL_Texture* batchTexture = nullptr;
  Rect batchClip;
  bool batchOpaque = false;
};

}  // namespace astrion

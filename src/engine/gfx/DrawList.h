#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace astrion {

// One frame's triangles, in as few batches as their order allows.
class DrawList {
 public:
  struct Corner {
    Vec2 position, uv;
    std::uint8_t rgba[4];
  };

  // What the triangles of a batch have in common.
  struct Style {
    SDL_Texture* texture = nullptr;
    Rect clip;
    bool opaque = false;  // laid on without blending, which is cheaper
    bool operator==(const Style&) const = default;
  };

  void Clear();
  void Add(const Style& style, std::span<const Corner> newCorners, std::span<const int> newIndices);
  // Clears the screen and draws.
  void Submit(SDL_Renderer* renderer) const;
  // Has the driver make ready both ways of laying a picture on, which it does slowly the first time. It
  // draws nothing that stays.
  static void Prime(SDL_Renderer* renderer, SDL_Texture* texture);
  int BatchCount() const { return static_cast<int>(batches.size()); }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

 private:
  struct Batch {
    Style style;
    std::size_t firstIndex = 0;
    int indexCount = 0;
  };

  std::vector<Corner> corners;
  std::vector<int> indices;
  std::vector<Batch> batches;
};

}  // namespace astrion

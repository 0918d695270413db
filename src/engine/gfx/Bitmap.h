#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace astrion {

// Pixels in memory: rows from the top, each 0xAARRGGBB with the colour multiplied by the alpha.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const std::uint32_t* Row(int y) const { return &pixels[static_cast<std::size_t>(y) * width]; }

  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  Vec2 corner;  // for a glyph, the top left corner as seen from the pen, y up
  bool opaque = false;
  // The share of it beyond which every pixel is clear, by a margin that filtering cannot reach across.
  // (0, 0) is its bottom left.
  Rect content{{0, 0}, {1, 1}};
};

}  // namespace astrion

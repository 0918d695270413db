#pragma once

#include <array>
#include <bitset>
#include <optional>

namespace astrion {

// Hands out rectangles of a square page, in whole cells of a grid, and takes them back.
class GridPacker {
 public:
  struct Plot {
    int x = 0, y = 0, width = 0, height = 0;
  };

  explicit GridPacker(int side);

  std::optional<Plot> Take(int width, int height);
  void GiveBack(const Plot& plot) { Flip(plot); }

 private:
  static constexpr int kMostCells = 256;
  using Row = std::bitset<kMostCells>;

  int Cells(int pixels) const { return (pixels + cell - 1) / cell; }
  void Flip(const Plot& plot);

  int cell, cells;
  std::array<Row, kMostCells> vacant;
};

}  // namespace astrion

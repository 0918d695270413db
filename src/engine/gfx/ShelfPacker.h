#pragma once

#include <optional>
#include <vector>

namespace astrion {

// Hands out rectangles of a square page, in rows of like height, and takes them back.
class ShelfPacker {
 public:
  struct Plot {
    int x = 0, y = 0, width = 0;
  };

  explicit ShelfPacker(int side = 0) : side(side), shelves{{0, side}} {}

  std::optional<Plot> Take(int width, int height);
  void GiveBack(const Plot& plot);

 private:
  struct Shelf {
    int y = 0, height = 0;
    std::vector<Plot> plots;  // from left to right
  };

  std::optional<Plot> TakeFrom(Shelf& shelf, int width) const;

  int side;
  std::vector<Shelf> shelves;  // from top to bottom, covering the page; no two empty ones touch
};

}  // namespace astrion

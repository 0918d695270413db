/*
 * Finds room on a square page cut into horizontal shelves. Take rounds the height up, then tries
 * used shelves of just that height, an empty shelf, and last used ones up to twice as tall.
 * GiveBack finds a plot by its shelf's y and joins neighbouring empty shelves, so that tall plots
 * can fit again.
 */
#include "engine/gfx/ShelfPacker.h"

#include <algorithm>
#include <bit>

namespace astrion {
namespace {

// Four heights to an octave: a shelf wastes little, yet soon finds a new use for a gap.
int ShelfHeightFor(int height) {
  // For 100 the step is 64 / 4 = 16, giving 112; for 20 the least step of 8 applies, giving 24.
  const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
  return (height + step - 1) / step * step;
}

}  // namespace

std::optional<ShelfPacker::Plot> ShelfPacker::Take(int width, int height) {
  if (width > side) return std::nullopt;
  const int wanted = ShelfHeightFor(height);
  const auto fromShelvesUpTo = [&](int tallest) -> std::optional<Plot> {
    for (Shelf& shelf : shelves) {
      if (shelf.plots.empty() || shelf.height < wanted || shelf.height > tallest) continue;
      if (const auto plot = TakeFrom(shelf, width)) return plot;
    }
    return std::nullopt;
  };
  if (const auto plot = fromShelvesUpTo(wanted)) return plot;

  auto empty = std::ranges::find_if(
      shelves, [wanted](const Shelf& shelf) { return shelf.plots.empty() && shelf.height >= wanted; });
  if (empty == shelves.end()) return fromShelvesUpTo(2 * wanted);
  if (empty->height > wanted) {
    const int y = empty->y;
    *empty = {y + wanted, empty->height - wanted};
    empty = shelves.insert(empty, {y, wanted});
  }
  return TakeFrom(*empty, width);
}

std::optional<ShelfPacker::Plot> ShelfPacker::TakeFrom(Shelf& shelf, int width) const {
  int x = 0;
  auto next = shelf.plots.begin();
  // Stops at the first gap that is wide enough, with x at its left end; inserting there keeps the
  // plots sorted.
  for (; next != shelf.plots.end() && next->x - x < width; ++next) x = next->x + next->width;
  if (x + width > side) return std::nullopt;
  return *shelf.plots.insert(next, {x, shelf.y, width});
}

void ShelfPacker::GiveBack(const Plot& plot) {
  const auto shelf = std::ranges::find(shelves, plot.y, &Shelf::y);
  shelf->plots.erase(std::ranges::find(shelf->plots, plot.x, &Plot::x));
  if (!shelf->plots.empty()) return;

  // Going from the bottom up, an erasure moves no shelf that is still to be compared.
  for (std::size_t i = shelves.size() - 1; i > 0; --i) {
    if (!shelves[i - 1].plots.empty() || !shelves[i].plots.empty()) continue;
    shelves[i - 1].height += shelves[i].height;
    shelves.erase(shelves.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace astrion

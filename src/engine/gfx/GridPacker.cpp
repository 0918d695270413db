#include "engine/gfx/GridPacker.h"

#include <algorithm>

namespace astrion {
namespace {

// Tall plots are taken from the far end, so that a few glyphs never hold the room of a large picture.
constexpr int kFewestCellsOfTall = 12;

// The bits at which `length` set ones begin.
template <class Bits>
Bits StartsOfRuns(Bits bits, int length) {
  for (int known = 1; known < length;) {
    const int step = std::min(known, length - known);
    bits &= bits >> step;
    known += step;
  }
  return bits;
}

}  // namespace

GridPacker::GridPacker(int side) : cell((side + kMostCells - 1) / kMostCells), cells(side / cell) {
  Flip({0, 0, cells * cell, cells * cell});
}

std::optional<GridPacker::Plot> GridPacker::Take(int width, int height) {
  const int columns = Cells(width), rows = Cells(height);
  for (int tried = 0; tried + rows <= cells; ++tried) {
    const int top = rows < kFewestCellsOfTall ? tried : cells - rows - tried;
    Row common = vacant[top];
    for (int row = top + 1; row < top + rows && common.any(); ++row) common &= vacant[row];
    const Row starts = StartsOfRuns(common, columns);
    if (starts.none()) continue;

    int left = 0;
    while (!starts[left]) ++left;
    const Plot plot{left * cell, top * cell, width, height};
    Flip(plot);
    return plot;
  }
  return std::nullopt;
}

void GridPacker::Flip(const Plot& plot) {
  const Row span = ~Row() >> (kMostCells - Cells(plot.width)) << (plot.x / cell);
  for (int row = 0; row < Cells(plot.height); ++row) vacant[plot.y / cell + row] ^= span;
}

}  // namespace astrion

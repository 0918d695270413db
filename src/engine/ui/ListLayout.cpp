/*
 * Places active children in ranks of `lanes` along the axis, then writes the summed length into
 * the node's size. `Arrange` reads its children's sizes, so nested lists must be settled from the
 * inside out.
 */
#include "engine/ui/ListLayout.h"

#include "engine/scene/Node.h"

namespace astrion {

void ListLayout::ArrangeAll(Node& root) {
  const auto layouts = root.GetAllInChildren<ListLayout>();
  // Backwards, so that where parents are listed before their children, an inner list has its
  // length before the outer one measures it.
  std::for_each(layouts.rbegin(), layouts.rend(), [](ListLayout* layout) { layout->Arrange(); });
}

void ListLayout::Arrange() {
  cells.clear();
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).IsActive()) cells.push_back(&node.Child(i));
  }

  const bool vertical = axis == Axis::vertical;
  const int along = vertical ? 1 : 0, across = 1 - along;
  const int count = static_cast<int>(cells.size());
  float length = padding;
  // `lanes` must be at least 1, or `first` would not advance. With padding 10, spacing 5 and
  // heights 20 and 30, the middles fall at 20 and 50 and the length is 75.
  for (int first = 0; first < count; first += lanes) {
    const int end = std::min(first + lanes, count);
    float rankLength = 0;
    for (int i = first; i < end; ++i) rankLength = std::max(rankLength, cells[i]->size[along]);

    for (int i = first; i < end; ++i) {
      Node& cell = *cells[i];
      const float lane = static_cast<float>(i - first) - static_cast<float>(lanes - 1) / 2;
      const float side = lane * (cell.size[across] + spacing), middle = length + rankLength / 2;
      cell.anchorMin[along] = cell.anchorMax[along] = vertical ? 1 : 0;
      cell.pivot = {0.5f, 0.5f};
      cell.position = vertical ? Vec2{side, -middle} : Vec2{middle, -side};
    }
    length += rankLength + (end < count ? spacing : 0);
  }
  node.size[along] = length + padding;
}

}  // namespace astrion

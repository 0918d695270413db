#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace astrion {

// Sets its node's active children one after another, each by its own size, and makes the node just long
// enough for them. With several `lanes` it is a grid, filled across first. All is centred across the axis.
class ListLayout : public Component {
 public:
  ListLayout(Axis axis, float spacing, int lanes = 1) : axis(axis), spacing(spacing), lanes(lanes) {}

  // Layouts keep themselves up to date every frame; this is for those who need the places at once.
  static void ArrangeAll(Node& root);

  void OnEnable() override { ArrangeAll(node); }
  void Animate() override { Arrange(); }

  Axis axis;
  float spacing;
  int lanes;
  float padding = 0;  // before the first and after the last

 private:
  void Arrange();

  std::vector<Node*> cells;  // scratch, kept for its memory
};

}  // namespace astrion

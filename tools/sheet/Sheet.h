#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "engine/scene/Node.h"

namespace astrion {

// A grid of captioned cells on a plain sky, drawn by the game's own engine at one unit to a pixel.
class Sheet {
 public:
  Sheet(int columns, int rows, Vec2 cellSize);

  // A node at the middle of the cell's picture.
  Node& Cell(int column, int row, const std::string& caption);
  void Save(const std::string& png);

 private:
  Vec2 cellSize, size;
  Engine engine;
  Window window;
};

}  // namespace astrion

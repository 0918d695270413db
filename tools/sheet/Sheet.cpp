/*
 * Lays out a grid in the scene and draws it to an offscreen window of exactly the grid's size.
 * Cells are filled first, and Save then draws them all at once.
 */
#include "Sheet.h"

#include "engine/gfx/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace astrion {
namespace {

constexpr Color kSky = Rgb(0x93ace4);
constexpr Color kCaption = Rgb(0x25215e);
constexpr float kCaptionHeight = 24;

}  // namespace

Sheet::Sheet(int columns, int rows, Vec2 cellSize)
    : cellSize(cellSize),
      size(cellSize * Vec2(columns, rows)),
      engine({.screenSize = size}),
      window({.size = size, .offscreen = true}) {
  Scenes::Root().AddChild().Add<Camera>(size.y / 2);
  Node& sky = Scenes::Root().AddChild();
  sky.size = size;
  sky.Add<Image>().color = kSky;
}

Node& Sheet::Cell(int column, int row, const std::string& caption) {
  Node& cell = Scenes::Root().AddChild();
  // Rows count downwards while y points up. In a 2 by 2 grid of 100-unit cells, cell (0, 0) lands
  // at (-50, 50).
  cell.position = ((Vec2(column, row) + 0.5f) * cellSize - size / 2.f) * Vec2{1, -1};

  Node& strip = cell.AddChild();
  strip.size = {cellSize.x, kCaptionHeight};
  // Puts the strip along the cell's bottom edge: in a cell 208 high its middle is at -92.
  strip.position.y = (kCaptionHeight - cellSize.y) / 2;
  Label& label = strip.Add<Label>(caption);
  label.fontSize = 15;
  label.color = kCaption;
  return cell.AddChild();
}

void Sheet::Save(const std::string& png) {
  window.Draw();
  window.SavePng(png);
}

}  // namespace astrion

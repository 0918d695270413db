#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace astrion {

class Display;
class Painter;
class Template;

// Where a node stands on the screen, and what it inherits from the nodes above it.
struct Placement {
  Affine toScreen;  // into window pixels, from the top left
  Rect rect;        // the node's own, in its own space
  Rect clip;        // in window pixels
  float alpha = 1;
  float density = 1;  // pixels to a unit, leaving out the nodes' own scales and the camera's zoom
  int order = 0;
  bool touchable = true;

  Rect ScreenRect() const { return toScreen.Bounds(rect); }
};

// A component that changes the placement of its node and of everything below it.
class Scope : public Component {
 public:
  Scope() : Component(Role::scope) {}
  virtual void Apply(Placement& placement) const = 0;
};

// A component that draws, in the world or in the interface. Drawing must not change the game.
class Renderer : public Component {
 public:
  Renderer() : Component(Role::renderer) {}
  virtual void Draw(Painter& painter) const = 0;

  // Whether the node's rectangle keeps touches from what lies behind it.
  bool blocksTouch = false;
};

// Draws its node and all below in another place than the tree's. Higher is in front; equals keep tree order.
// The world starts at 0, and a canvas at its own order.
class DrawOrder : public Scope {
 public:
  explicit DrawOrder(int order) : order(order) {}
  void Apply(Placement& placement) const override { placement.order = order; }

  int order;
};

// The scene as it appears: one list, back to front, for both drawing and touching.
namespace Stage {

struct Item {
  Component* component;  // a renderer or a control
  Placement placement;
};

// The window's size in pixels.
Vec2 ScreenSize();
void SetScreenSize(Vec2 pixels);

std::vector<Item> Collect();
Placement PlacementOf(const Node& node);

// Null in a run that shows nothing.
void SetDisplay(Display* display);
// The engine calls it after every change of scene, to order the new one's pictures.
void BeginScene();
// Orders all that a tree would draw, hidden nodes too, so that it is there when it is first shown.
void WarmUp(const Node& node);
// Orders what the node and all below it would draw ahead of anything that can wait: for the first frame,
// while the window is still opening.
void Prepare(const Node& node);
// The same for what a template would make below `parent`. The tree is built, but never wakes.
void WarmUp(const Template& coming, const Node& parent);

}  // namespace Stage
}  // namespace astrion

/*
 * Turns the node tree into a flat list of components to draw or touch, each with its placement on
 * the screen. Gather walks down the tree, and Within derives a child's placement from its
 * parent's. Collect lists what is running, while the warm-up calls include hidden nodes and hand
 * their list to the display to rehearse. Without a live display those calls do nothing.
 */
#include "engine/gfx/Stage.h"

#include "engine/base/PerRun.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace astrion::Stage {
namespace {

struct State {
  Vec2 screen{1280, 720};
  // Not owned: the window that sets it also clears it.
  Display* display = nullptr;
};

Placement OfWorld() {
  return {.toScreen = Camera::WorldToScreen(), .clip = {{}, ScreenSize()}, .density = Camera::Density()};
}

Placement Within(const Placement& above, const Node& node) {
  Placement placement = above;
  // Transform and rectangle come first, so that a scope sees the node's own. Where two scopes set
  // the same value, the later component wins.
  placement.toScreen = above.toScreen * node.TransformWithin(above.rect);
  placement.rect = node.RectWithin(above.rect);
  for (const auto& component : node.Components()) {
    if (component->GetRole() == Component::Role::scope && component->IsEnabled()) {
      static_cast<const Scope&>(*component).Apply(placement);
    }
  }
  return placement;
}

void Gather(const Node& node, const Placement& placement, bool hiddenToo, std::vector<Item>& items) {
  for (const auto& component : node.Components()) {
    const auto role = component->GetRole();
    const bool staged = role == Component::Role::renderer || role == Component::Role::control;
    if (staged && (hiddenToo || component->IsRunning())) items.push_back({component.get(), placement});
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    if (hiddenToo || child.IsActive()) Gather(child, Within(placement, child), hiddenToo, items);
  }
}

Display* LiveDisplay() {
  Display* display = PerRun<State>().display;
  return display && display->IsLive() ? display : nullptr;
}

void Rehearse(Display& display, const Node& node, const Placement& placement,
              PictureNeed need = PictureNeed::later) {
  std::vector<Item> items;
  Gather(node, placement, true, items);
  display.Rehearse(items, need);
}

}  // namespace

Vec2 ScreenSize() { return PerRun<State>().screen; }
void SetScreenSize(Vec2 pixels) { PerRun<State>().screen = Max(pixels, {1, 1}); }

void SetDisplay(Display* display) { PerRun<State>().display = display; }

std::vector<Item> Collect() {
  std::vector<Item> items;
  items.reserve(256);
  Gather(World::Get().Root(), OfWorld(), false, items);
  // Gather lists a node before its children, so at equal order a parent stays behind them. Orders
  // 0, 5, 0 come out as first, third, second.
  std::ranges::stable_sort(items, {}, [](const Item& item) { return item.placement.order; });
  return items;
}

// Recurses up to the root, then applies Within on the way back down.
Placement PlacementOf(const Node& node) {
  return Within(node.Parent() ? PlacementOf(*node.Parent()) : OfWorld(), node);
}

void BeginScene() {
  if (Display* display = LiveDisplay()) display->BeginScene();
  WarmUp(Scenes::Root());
}

void WarmUp(const Node& node) {
  if (Display* display = LiveDisplay()) Rehearse(*display, node, PlacementOf(node));
}

void Prepare(const Node& node) {
  if (Display* display = LiveDisplay()) Rehearse(*display, node, PlacementOf(node), PictureNeed::soon);
}

void WarmUp(const Template& coming, const Node& parent) {
  Display* display = LiveDisplay();
  if (!display) return;
  // The items point at the tree's components, so it must outlive the rehearsal.
  const auto tree = coming.Build();
  Rehearse(*display, *tree, Within(PlacementOf(parent), *tree));
}

}  // namespace astrion::Stage

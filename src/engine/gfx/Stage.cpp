#include "engine/gfx/Stage.h"

#include "engine/base/PerRun.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Painter.h"
#include "engine/scene/World.h"

namespace astrion::Stage {
namespace {

struct State {
  Vec2 screen{1280, 720};
  Painter* painter = nullptr;
};

Placement OfWorld() {
  return {.toScreen = Camera::WorldToScreen(), .clip = {{}, ScreenSize()}, .density = Camera::Density()};
}

Placement Within(const Placement& above, const Node& node) {
  Placement placement = above;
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

void Paint(Painter& painter, const Item& item) {
  if (item.component->GetRole() != Component::Role::renderer) return;
  painter.MoveTo(item.placement);
  static_cast<const Renderer*>(item.component)->Draw(painter);
}

}  // namespace

Vec2 ScreenSize() { return PerRun<State>().screen; }
void SetScreenSize(Vec2 pixels) { PerRun<State>().screen = Max(pixels, {1, 1}); }

void SetPainter(Painter* painter) {
  PerRun<State>().painter = painter;
  if (painter) painter->BeginFrame(ScreenSize());
}

std::vector<Item> Collect() {
  std::vector<Item> items;
  items.reserve(256);
  Gather(World::Get().Root(), OfWorld(), false, items);
  std::ranges::stable_sort(items, {}, [](const Item& item) { return item.placement.order; });
  return items;
}

Placement PlacementOf(const Node& node) {
  return Within(node.Parent() ? PlacementOf(*node.Parent()) : OfWorld(), node);
}

void Draw() {
  Painter& painter = *PerRun<State>().painter;
  painter.BeginFrame(ScreenSize());
  for (const Item& item : Collect()) {
    if (item.placement.alpha > 0 && !item.placement.clip.IsEmpty()) Paint(painter, item);
  }
  painter.Flush();
}

void WarmUp(const Node& node) {
  Painter* painter = PerRun<State>().painter;
  if (!painter) return;
  std::vector<Item> items;
  Gather(node, PlacementOf(node), true, items);
  painter->SetRehearsing(true);
  for (const Item& item : items) Paint(*painter, item);
  painter->SetRehearsing(false);
}

void ForgetSmallPictures() {
  if (Painter* painter = PerRun<State>().painter) painter->ForgetSmallPictures();
}

}  // namespace astrion::Stage

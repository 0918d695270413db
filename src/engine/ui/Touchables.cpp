/*
 * Finds which control a press would reach by walking the collected items from the front. The first
 * item that covers the point decides: a control is returned itself, and a blocker yields the
 * control around it or null. `Reach` runs this the other way, testing candidate points through
 * `At` so that overlaps count.
 */
#include "engine/ui/Touchables.h"

#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

namespace astrion {

Control* Touchables::AsControl(const Stage::Item& item) {
  return item.component->GetRole() == Component::Role::control ? static_cast<Control*>(item.component)
                                                               : nullptr;
}

Control* Touchables::At(Vec2 point) const {
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    const Placement& where = item->placement;
    // A transform with almost no area, as of something scaled to nothing, can't be inverted
    // usefully for the test below.
    if (!where.touchable || !where.clip.Contains(point) || std::abs(where.toScreen.Determinant()) < 1e-6f)
      continue;

    if (Control* control = AsControl(*item)) {
      if (control->touchable && control->Covers(where, point)) return control;
    } else if (static_cast<const Renderer*>(item->component)->blocksTouch &&
               where.rect.Contains(where.toScreen.Inverse() * point)) {
      // What blocks inside a control is part of that control.
      auto* around = item->component->node.GetInParent<Control>();
      return around && around->IsRunning() && around->touchable ? around : nullptr;
    }
  }
  return nullptr;
}

// The item must be a control, since the result of `AsControl` is used unchecked.
std::optional<Vec2> Touchables::Reach(const Stage::Item& item) const {
  const Control* control = AsControl(item);
  const Rect visible = item.placement.ScreenRect().Intersect(item.placement.clip);
  if (visible.IsEmpty()) return std::nullopt;
  if (const Vec2 point = control->PressPoint(item.placement); At(point) == control) return point;

  // When the preferred point is covered, tries four others inside the visible part, such as (50,
  // 10) from its corner for one 100 by 50.
  for (const Vec2& share : {Vec2{0.5f, 0.2f}, {0.5f, 0.8f}, {0.2f, 0.5f}, {0.8f, 0.5f}}) {
    if (const Vec2 point = visible.min + visible.Size() * share; At(point) == control) return point;
  }
  return std::nullopt;
}

}  // namespace astrion

#include "core/tutorial/TutSpotlight.h"

#include <algorithm>

#include "core/ui/Layers.h"
#include "engine/gfx/Stage.h"
#include "engine/scene/Node.h"

namespace astrion {
namespace {

constexpr float kHandReach = 220;
const Vec2 kFingertipOffset{0.2f, -0.15f};  // off the middle, which leaves the object's face to be seen
constexpr float kHintGap = 50;
constexpr float kScreenMargin = 30;
constexpr float kHaloSpread = 260;

}  // namespace

void TutSpotlight::AddCanvas(Node* object, bool showHand) {
  RemoveCanvas();
  hintBox->position = {};
  if (!object) return;
  target = object;
  withHand = showHand;
  lift = object->Add<DrawOrder>(Layers::kTutorialLifted);
  LateUpdate();
}

void TutSpotlight::RemoveCanvas() {
  if (lift) {
    lift->SetEnabled(false);  // it goes only at the end of the frame
    lift->Destroy();
  }
  lift = nullptr;
  target = nullptr;
  LateUpdate();
}

void TutSpotlight::LateUpdate() {
  const bool visible = target && target->IsActiveInScene();
  hand->SetActive(visible && withHand);
  halo->SetActive(visible);
  if (!visible) return;

  const Rect around = TargetRect();
  const Vec2 centre = around.Centre();
  halo->position = centre;
  halo->scale = (around.Size() + kHaloSpread) / halo->size;
  hintBox->position = HintPosition(around);

  // The hand comes from below on the right, unless the screen ends there.
  const Rect screen = node.LocalRect();
  hand->scale = {centre.x + kHandReach > screen.max.x ? -1 : 1,
                 centre.y - kHandReach < screen.min.y ? -1 : 1};
  hand->position = centre + around.Size() * hand->scale * kFingertipOffset;
}

Rect TutSpotlight::TargetRect() const {
  return Stage::PlacementOf(node).toScreen.Inverse().Bounds(Stage::PlacementOf(*target).ScreenRect());
}

// Above an object in the lower half and below one in the upper, clear of the hand and within the screen.
Vec2 TutSpotlight::HintPosition(const Rect& around) const {
  const Vec2 centre = around.Centre(), half = hintBox->size / 2.f;
  const float distance = std::max(around.Size().y / 2, kHandReach - kHintGap) + kHintGap + half.y;
  const Vec2 limit = node.RectSize() / 2.f - half - kScreenMargin;
  return {std::clamp(centre.x, -limit.x, limit.x),
          std::clamp(centre.y + (centre.y < 0 ? distance : -distance), -limit.y, limit.y)};
}

}  // namespace astrion

/*
 * Each LateUpdate sums the pulls of the living targets by their influence, takes off what the
 * window lets pass, moves the node by part of the rest and then clamps it to the bounds.
 */
#include "engine/gfx/FollowCamera.h"

#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace astrion {

void FollowCamera::Awake() { window = node.Get<CameraWindow>(); }

void FollowCamera::AddTarget(Node& target, Vec2 influence, float seconds, Vec2 offset) {
  // Dropping the old entry first keeps one per node, and adding a target again restarts its blend.
  RemoveTarget(target);
  targets.push_back({target, influence, offset, seconds});
}

void FollowCamera::RemoveTarget(const Node& target) {
  std::erase_if(targets, [&](const Target& each) { return !each.node || each.node == &target; });
}

FollowCamera::Target* FollowCamera::FindTarget(const Node& target) {
  const auto found = std::ranges::find_if(targets, [&](const Target& each) { return each.node == &target; });
  return found == targets.end() ? nullptr : &*found;
}

void FollowCamera::LateUpdate() {
  const float delta = Time::Delta();
  if (delta == 0) return;

  const bool framed = window && window->IsEnabled();
  const Vec2 slack = framed ? window->size * window->unit * 0.5f : Vec2{};
  const Vec2 aim = node.position + (framed ? window->offset * window->unit : Vec2{});

  // Influences that add up to less than one pull that much less hard.
  Vec2 pull, weight;
  for (Target& target : targets) {
    if (!target.node) continue;
    target.age += delta;
    const Vec2 influence =
        target.influence * (target.age < target.blendSeconds ? target.age / target.blendSeconds : 1);
    pull += (target.node->WorldPosition() + target.offset - aim) * influence;
    weight += influence;
  }
  pull /= Max(weight, {1, 1});

  // With a slack of 2, a pull of 3 leaves 1 to go and a pull of 1.5 leaves none.
  const Vec2 beyondWindow = pull - Clamp(pull, -slack, slack);
  // The exponential makes the easing independent of frame rate: two half steps leave as much
  // undone as one whole step.
  node.position += beyondWindow * (smoothing > 0 ? 1 - std::exp(-delta / smoothing) : 1);
  if (!bounds.IsEmpty()) node.position = Clamp(node.position, bounds.min, bounds.max);
}

}  // namespace astrion

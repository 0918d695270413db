/*
 * Each late update ages the ghosts and may add one with the current pose and place. They share one
 * lifetime, so the oldest is always in front.
 */
#include "engine/anim/GhostTrail.h"

#include "engine/anim/Figure.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace astrion {

void GhostTrail::Start() { skeleton = node.Get<Skeleton>(); }

void GhostTrail::LateUpdate() {
  if (!skeleton) return;
  const float seconds = skeleton->unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  for (Ghost& ghost : ghosts) ghost.age += seconds;
  while (!ghosts.empty() && ghosts.front().age >= lifetime) ghosts.pop_front();

  // Zero while idle makes the first ghost appear as soon as emitting begins.
  untilNext = emitting ? untilNext - seconds : 0;
  if (untilNext >= 0 || !skeleton->Playing()) return;
  // Lateness carries over, so -0.02 becomes 0.08, but a long frame's -0.3 becomes 0 and causes no
  // burst.
  untilNext = std::max(untilNext + spawnInterval, 0.f);
  ghosts.push_back({skeleton->Data(), skeleton->CurrentPose(), node.WorldTransform()});
}

void GhostTrail::Draw(Painter& painter) const {
  if (ghosts.empty() || !skeleton || !skeleton->Data()) return;
  // Cancels the node's present place, so ghosts stay where they were left.
  const Affine fromWorld = node.WorldTransform().Inverse();
  for (const Ghost& ghost : ghosts) {
    const float left = 1 - ghost.age / lifetime;
    Figure(*ghost.data, ghost.pose, skeleton->ToNode())
        .Draw(painter, color.WithAlpha(color.a * left * left), Form::flat, fromWorld * ghost.toWorld);
  }
}

}  // namespace astrion

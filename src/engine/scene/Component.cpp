/*
 * Works out whether a component should run from its own switch, its node and whether its Awake is
 * over, and calls OnEnable or OnDisable only when the answer changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace astrion {

Component::Component() : Component(Role::none) {}
Component::Component(Role role) : node(Node::TakeReceiver()), role(role) {}

void Component::SetEnabled(bool value) {
  enabled = value;
  Refresh();
}

void Component::Destroy() { World::Get().Condemn(*this); }

void Component::Refresh() {
  const bool shouldRun = awake && enabled && node.IsActiveInScene();
  if (shouldRun == running) return;
  // Stored before the hooks, so a hook that switches the component again is compared with the new
  // state.
  running = shouldRun;
  if (!running) return OnDisable();
  if (!started) World::Get().QueueStart(*this);
  OnEnable();
}

}  // namespace astrion

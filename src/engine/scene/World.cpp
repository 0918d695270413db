/*
 * Owns the root of all nodes and runs the components' hooks. Awaken enters a component in the
 * lists for the per-frame hooks it overrides, and the Run methods walk these lists and pass over
 * whatever is not running. Destruction is put off: Condemn marks, and RunDestruction buries, which
 * also clears the lists. That erases entries, so it must not happen during a walk.
 */
#include "engine/scene/World.h"

#include "engine/base/PerRun.h"

namespace astrion {

World::World() : persistent(root.AddChild("Persistent")), discarded(root.AddChild("Discarded")) {
  discarded.active = false;
  // Marked by hand, since Wake would read the root's parent and it has none.
  root.Walk([](Node& each) {
    each.inScene = true;
    each.activeInScene = each.active;
  });
}

World& World::Get() { return PerRun<World>(); }

void World::Awaken(Component& component) {
  if (component.updates) updating.push_back(&component);
  if (component.animates) animating.push_back(&component);
  if (component.lateUpdates) lateUpdating.push_back(&component);
  component.Awake();
  // Set after the hook, so a SetEnabled inside Awake is only noted, and the Refresh that follows
  // acts on it.
  component.awake = true;
}

void World::QueueStart(Component& component) { starting.push_back(&component); }

// The lists are walked by index throughout, since any hook may make more components.
void World::RunStarts(const Node* only) {
  std::vector<Component*> waiting;
  for (std::size_t i = 0; i < starting.size(); ++i) {
    Component& component = *starting[i];
    // A component switched off and on before its start is queued twice, and the second entry is
    // dropped here. One that is off now is queued again when it is next enabled.
    if (component.started || !component.running) continue;
    if (only && !component.node.IsWithin(*only)) {
      waiting.push_back(&component);
      continue;
    }
    // Set before the hook, so a Start that switches its component off and on does not queue it
    // again.
    component.started = true;
    component.Start();
  }
  starting = std::move(waiting);
}

void World::RunUpdates(const Node* only) {
  for (std::size_t i = 0; i < updating.size(); ++i) {
    Component& component = *updating[i];
    // A component enabled during this walk waits until RunStarts has called its Start.
    if (component.running && component.started && (!only || component.node.IsWithin(*only)))
      component.Update();
  }
}

void World::RunAnimations() {
  for (std::size_t i = 0; i < animating.size(); ++i) {
    if (animating[i]->running) animating[i]->Animate();
  }
}

void World::RunLateUpdates() {
  for (std::size_t i = 0; i < lateUpdating.size(); ++i) {
    if (lateUpdating[i]->running && lateUpdating[i]->started) lateUpdating[i]->LateUpdate();
  }
}

void World::Discard(Node& node) {
  // The new parent is inactive, so OnDisable runs now, while OnDestroy waits for RunDestruction.
  node.SetParent(discarded);
  Condemn(node);
}

void World::RunDestruction() {
  // Farewell hooks may condemn more, which lands in the fresh lists and is taken in the next
  // round. A child buried along with its parent leaves an empty Ref and is skipped.
  while (!condemnedNodes.empty() || !condemnedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(condemnedComponents, {})) {
      if (component) Bury(*component);
    }
    for (const Ref<Node>& node : std::exchange(condemnedNodes, {})) {
      if (node) Bury(*node);
    }
  }
}

// Every farewell hook runs while the whole subtree can still be reached.
void World::Bury(Node& node) {
  node.SetActive(false);
  for (Component* component : node.AllComponents()) component->OnDestroy();
  // Gathered again, since an OnDestroy may have added components.
  for (Component* component : node.AllComponents()) component->life->alive = false;
  node.Walk([](Node& each) { each.life->alive = false; });
  // Must come before Detach, whose dropped result frees the components that the lists still point
  // to.
  ForgetDead();
  node.Detach();
}

void World::Bury(Component& component) {
  component.SetEnabled(false);
  component.OnDestroy();
  component.life->alive = false;
  ForgetDead();
  std::erase_if(component.node.components,
                [&component](const auto& each) { return each.get() == &component; });
}

void World::ForgetDead() {
  for (auto* list : {&starting, &updating, &animating, &lateUpdating}) {
    std::erase_if(*list, [](const Component* each) { return !each->life->alive; });
  }
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
  for (Component* component : root.AllComponents()) {
    // Disabled components on active nodes are called too.
    if (component->node.IsActiveInScene()) hook(*component);
  }
}

// The scene goes before the persistent objects, which its farewell hooks may still call.
void World::DestroyEverything() {
  for (Node* child : root.Children()) {
    if (child != &persistent && child != &discarded) Condemn(*child);
  }
  RunDestruction();
  // Switched off as a whole first, so every persistent component that runs gets its OnDisable
  // before any OnDestroy.
  persistent.SetActive(false);
  persistent.DestroyChildren();
  RunDestruction();
}

}  // namespace astrion

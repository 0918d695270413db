#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace astrion {

// The tree of all live nodes, and the running of their hooks. Game code goes through `Scenes`.
class World {
 public:
  World();
  static World& Get();

  Node& Root() { return root; }
  Node& Persistent() { return persistent; }

  // With `only`, just the components at or below that node.
  void RunStarts(const Node* only = nullptr);
  void RunUpdates(const Node* only = nullptr);
  void RunAnimations();
  void RunLateUpdates();
  void RunDestruction();

  // Calls `hook` on every component of an active node.
  void Broadcast(const std::function<void(Component&)>& hook);
  void DestroyEverything();

 private:
  friend class Component;
  friend class Node;

  void Awaken(Component& component);
  void QueueStart(Component& component);
  void Condemn(Node& node) { condemnedNodes.emplace_back(node); }
  void Condemn(Component& component) { condemnedComponents.emplace_back(component); }
  void Discard(Node& node);
  void Bury(Node& node);
  void Bury(Component& component);
  void ForgetDead();

  Node root{"World"};
  Node& persistent;
  Node& discarded;
  std::vector<Component*> starting, updating, animating, lateUpdating;
  std::vector<Ref<Node>> condemnedNodes;
  std::vector<Ref<Component>> condemnedComponents;
};

}  // namespace astrion

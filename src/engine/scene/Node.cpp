/*
 * Keeps the tree of nodes and tells components when they enter a scene or change activity. A tree
 * built outside a scene stays silent until Adopt hangs it under a live node, and then Wake runs
 * its creation hooks. Moves go through Detach and Adopt, which pass ownership along. Activity is
 * cached in each node and spread downwards when a switch or a parent changes.
 */
#include "engine/scene/Node.h"

#include "engine/base/Fault.h"
#include "engine/scene/World.h"

namespace astrion {
namespace {

// How a component's constructor learns its node without every subclass passing it along.
Node* receiver = nullptr;

}  // namespace

Node& Node::TakeReceiver() {
  if (!receiver) throw Fault("a component must be made with Node::Add");
  // Emptied on taking, so a component's constructor may itself call Add, and a later component
  // made without Add faults instead of landing on this node.
  return *std::exchange(receiver, nullptr);
}

void Node::PrepareToReceive() { receiver = this; }

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  if (!inScene) return;
  World::Get().Awaken(added);
  added.Refresh();
}

Node& Node::AddChild(std::string childName) { return Adopt(std::make_unique<Node>(std::move(childName))); }

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& added = *children.emplace_back(std::move(child));
  added.parent = this;
  // A node that only moves within the scene is already marked, so its creation hooks do not run
  // twice.
  if (inScene && !added.inScene) added.Wake();
  return added;
}

void Node::Wake() {
  Walk([](Node& each) {
    each.inScene = true;
    // Walk visits a parent before its children, so the parent's state is up to date here.
    each.activeInScene = each.active && each.parent->activeInScene;
  });
  // The list is taken before any hook runs. Components that an Awake adds are woken by Attach, and
  // all those listed are awake before the first is enabled.
  const auto all = AllComponents();
  for (Component* component : all) World::Get().Awaken(*component);
  for (Component* component : all) component->Refresh();
}

std::vector<Component*> Node::AllComponents() {
  std::vector<Component*> all;
  Walk([&](Node& each) {
    for (const auto& component : each.components) all.push_back(component.get());
  });
  return all;
}

// The node must have a parent. The caller receives ownership, and dropping the result frees the
// whole subtree.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent->children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  auto self = std::move(*place);
  siblings.erase(place);
  parent = nullptr;
  return self;
}

void Node::SetParent(Node& newParent) {
  if (newParent.IsWithin(*this)) throw Fault("the node \"" + name + "\" cannot become its own descendant");
  newParent.Adopt(Detach());
  // Adopt leaves the activity of a node already in the scene as it was, so a move under an
  // inactive parent takes effect here.
  RefreshActivity();
}

void Node::SetSiblingIndex(int index) {
  Node& home = *parent;
  auto self = Detach();
  parent = &home;
  // The count is taken after the node has left: with three siblings, index 5 is clamped to 2,
  // which is the last place.
  home.children.insert(home.children.begin() + std::clamp(index, 0, home.ChildCount()), std::move(self));
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> all;
  all.reserve(children.size());
  for (const auto& child : children) all.push_back(child.get());
  return all;
}

Node* Node::FindChild(std::string_view childName) const {
  for (const auto& child : children) {
    if (child->name == childName) return child.get();
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view descendantName) const {
  // Direct children are tried first, so a child wins over a deeper node of the same name under an
  // earlier sibling.
  if (Node* found = FindChild(descendantName)) return found;
  for (const auto& child : children) {
    if (Node* found = child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Node::SetActive(bool value) {
  if (active == value) return;
  active = value;
  RefreshActivity();
}

// The whole subtree learns its new state before any hook runs, so hooks may switch things again.
void Node::RefreshActivity() {
  std::vector<Component*> changed;
  SpreadActivity(changed);
  for (Component* component : changed) component->Refresh();
}

void Node::SpreadActivity(std::vector<Component*>& changed) {
  const bool now = inScene && active && (!parent || parent->activeInScene);
  // Nodes below depend on this one's state and their own switches, so if this state stands, theirs
  // do too.
  if (now == activeInScene) return;
  activeInScene = now;
  for (const auto& component : components) {
    // Counts up only on deactivation, so a value noted earlier no longer matches even after the
    // node is active again.
    if (!now) ++component->life->activation;
    changed.push_back(component.get());
  }
  for (const auto& child : children) child->SpreadActivity(changed);
}

void Node::Destroy() { World::Get().Condemn(*this); }

void Node::DestroyChildren() {
  if (!inScene) return children.clear();
  // Discard takes each child out of the list, hence the walk over a copy.
  for (Node* child : Children()) World::Get().Discard(*child);
}

}  // namespace astrion

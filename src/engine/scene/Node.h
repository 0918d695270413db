#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace astrion {

// An object of a scene: a place in the tree, a transform, a rectangle and some components.
class Node final : public Object {
 public:
  explicit Node(std::string name) : name(std::move(name)) {}

  std::string name;
  std::string tag;

  // Relative to the parent; in the interface, to the anchors. y is up and angles are degrees.
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};

  // Anchors and pivot are fractions, from (0, 0) at the bottom left. Where the anchors lie apart the
  // rectangle stretches between them, and `size` is added to that.
  Vec2 size;
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};

  void SetScale(float uniform) { scale = {uniform, uniform}; }
  void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
  // Covers the parent, less a margin on each side.
  Node& Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

  Vec2 RectSize() const;
  Rect LocalRect() const { return RectWithin(ParentRect()); }
  Affine WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 point);
  // The angle seen on screen: under a mirrored parent the node is mirrored first, then turned.
  float WorldRotation() const;
  void SetWorldRotation(float degrees);

  // For walking down a tree without asking each parent again.
  Rect RectWithin(const Rect& parentRect) const;
  Affine TransformWithin(const Rect& parentRect) const;

  Node& AddChild(std::string childName = {});
  Node* Parent() const { return parent; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  // A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  Node* FindChild(std::string_view childName) const;
  Node* FindDescendant(std::string_view descendantName) const;
  bool IsWithin(const Node& ancestor) const;

  // Keeps the local transform. Later siblings are drawn in front.
  void SetParent(Node& newParent);
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

  // Deactivating stops the routines of the node and all below it, but not their tweens or delayed calls.
  void SetActive(bool value);
  bool IsActive() const { return active; }
  bool IsActiveInScene() const { return activeInScene; }

  // The node and all below it go at the end of the frame.
  void Destroy();
  // As `Destroy` on each child, and they leave the tree at once, so that a list can be refilled.
  void DestroyChildren();

  template <class T, class... Args>
  T& Add(Args&&... args);

  template <class T>
  T* Get() const;
  // On this node or below it, inactive nodes included.
  template <class T>
  T* GetInChildren() const;
  template <class T>
  std::vector<T*> GetAllInChildren() const;
  // On this node or above it.
  template <class T>
  T* GetInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Calls `visit` with this node and then all below it. It must not change the tree.
  template <class Visit>
  void Walk(const Visit& visit) {
    visit(*this);
    for (const auto& child : children) child->Walk(visit);
  }

  // Takes in a tree that was built apart, and runs its creation hooks if this node is in a scene.
  Node& Adopt(std::unique_ptr<Node> child);

 private:
  friend class Component;
  friend class World;

  static Node& TakeReceiver();
  void PrepareToReceive();
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  std::vector<Component*> AllComponents();
  void Wake();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& changed);
  Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }
  float Handedness() const;

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool active = true;
  bool inScene = false;
  bool activeInScene = false;
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
  PrepareToReceive();
  auto made = std::make_unique<T>(std::forward<Args>(args)...);
  T& component = *made;

  // A component pays only for the per-frame hooks that it overrides.
  using Inherited = void (Component::*)();
  Component& base = component;
  base.updates = !requires { requires std::same_as<decltype(&T::Update), Inherited>; };
  base.animates = !requires { requires std::same_as<decltype(&T::Animate), Inherited>; };
  base.lateUpdates = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };

  Attach(std::move(made));
  return component;
}

template <class T>
T* Node::Get() const {
  for (const auto& component : components) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
T* Node::GetInChildren() const {
  if (auto* found = Get<T>()) return found;
  for (const auto& child : children) {
    if (auto* found = child->GetInChildren<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetAllInChildren() const {
  std::vector<T*> all;
  if (auto* found = Get<T>()) all.push_back(found);
  for (const auto& child : children) {
    for (T* found : child->GetAllInChildren<T>()) all.push_back(found);
  }
  return all;
}

template <class T>
T* Node::GetInParent() const {
  if (auto* found = Get<T>()) return found;
  return parent ? parent->GetInParent<T>() : nullptr;
}

}  // namespace astrion

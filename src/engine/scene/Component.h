#pragma once

#include "engine/base/Object.h"

namespace astrion {

class Box;
class Node;

// One behaviour of a node. Made with `node.Add<T>()`; override the hooks it needs.
class Component : public Object {
 public:
  Component();

  Node& node;

  // A disabled component takes no per-frame steps and is not drawn. Calls and contacts still reach it.
  void SetEnabled(bool value);
  bool IsEnabled() const { return enabled; }
  // Enabled, on a node that is active in a live scene.
  bool IsRunning() const { return running; }

  // Takes this component off its node at the end of the frame.
  void Destroy();

  // The creation hook. The whole template is built by now; it runs on inactive nodes too.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first per-frame step.
  virtual void Start() {}
  virtual void Update() {}
  // After the frame's routines and tweens and before its late steps: where skeletons advance.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Box& /*other*/) {}
  virtual void OnParticleCollision(Node& /*other*/) {}

  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

  // What the component is to the stage, which sorts a whole scene every frame and cannot afford casts.
  enum class Role : std::uint8_t { none, scope, renderer, control };
  Role GetRole() const { return role; }

 protected:
  explicit Component(Role role);

 private:
  friend class Node;
  friend class World;

  void Refresh();

  Role role = Role::none;
  bool enabled = true;
  bool awake = false;
  bool running = false;
  bool started = false;
  bool updates = false, animates = false, lateUpdates = false;
};

}  // namespace astrion

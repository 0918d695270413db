#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace astrion {

// A scene that waits behind its activation gate.
class SceneLoad {
 public:
  SceneLoad() = default;
  explicit SceneLoad(std::string name) : name(std::move(name)) {}

  // Opens the gate, once: the scene replaces the present one at the end of the frame.
  void AllowActivation();

 private:
  std::string name;
};

// One scene is live at a time. A scene is the template "Scenes/<name>".
namespace Scenes {

void Register(const std::string& name, Template::Builder build);

// Replaces the present scene at the end of this frame. No button clicks until then.
void Load(const std::string& name);
SceneLoad LoadGated(const std::string& name);
bool IsChanging();

const std::string& CurrentName();
Node& Root();

// Moves a node out of its scene, so that it lives to the end of the run.
void KeepAcrossLoads(Node& node);
Node& PersistentRoot();

// The first component of that type in the present scene.
template <class T>
T* Find() {
  return Root().GetInChildren<T>();
}

// The engine's step at the end of a frame. True when the scene changed.
bool ApplyChange();

}  // namespace Scenes
}  // namespace astrion

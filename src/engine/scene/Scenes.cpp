/*
 * Holds the live scene and the one requested next. Load only notes a template, and ApplyChange
 * later destroys the old scene, builds the new one and wakes it. Of several loads before that
 * step, the last one counts.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/PerRun.h"
#include "engine/scene/World.h"

namespace astrion {
namespace {

struct SceneSlot {
  // An empty scene stands in until the first is loaded.
  Ref<Node> root = World::Get().Root().AddChild();
  Template next;
};

Template SceneTemplate(const std::string& name) { return Template::Load("Scenes/" + name); }

}  // namespace

void SceneLoad::AllowActivation() {
  // The name is emptied on use, so a second call, or one on a default SceneLoad, does nothing.
  if (!name.empty()) Scenes::Load(std::exchange(name, {}));
}

void Scenes::Register(const std::string& name, Template::Builder build) {
  Template::Register("Scenes/" + name, std::move(build));
}

void Scenes::Load(const std::string& name) { PerRun<SceneSlot>().next = SceneTemplate(name); }

SceneLoad Scenes::LoadGated(const std::string& name) {
  SceneTemplate(name);  // a wrong name faults here, not when the gate opens
  return SceneLoad(name);
}

bool Scenes::IsChanging() { return static_cast<bool>(PerRun<SceneSlot>().next); }
const std::string& Scenes::CurrentName() { return Root().name; }
Node& Scenes::Root() { return *PerRun<SceneSlot>().root; }
void Scenes::KeepAcrossLoads(Node& node) { node.SetParent(PersistentRoot()); }
Node& Scenes::PersistentRoot() { return World::Get().Persistent(); }

bool Scenes::ApplyChange() {
  auto& slot = PerRun<SceneSlot>();
  if (!slot.next) return false;
  // Cleared before any hook runs, so a Load called from a hook is kept for the next change.
  const Template next = std::exchange(slot.next, {});

  slot.root->Destroy();
  World::Get().RunDestruction();

  auto scene = next.Build();
  // Set before Adopt, so creation hooks that ask for Root find the new scene.
  slot.root = *scene;
  World::Get().Root().Adopt(std::move(scene));
  return true;
}

}  // namespace astrion

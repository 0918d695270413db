#include "core/looks/Looks.h"
#include "core/tables/Roster.h"
#include "core/ui/Layers.h"
#include "core/ui/PopupManager.h"
#include "core/ui/ScreenManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "templates/Templates.h"
#include "templates/kit/Kit.h"
#include "templates/scenes/SceneParts.h"

namespace astrion {
namespace {

// Reading every hero's costume is the slowest part of opening a hero list, so it is done while loading.
void ReadPortraits() {
  for (const char* hero : Roster::heroes) Looks::Portrait(hero);
}

void BuildMain(Node& scene) {
  ReadPortraits();
  auto& screens = AddLayer(scene, Layers::kScreens).Add<ScreenManager>();

  Node& layer = AddLayer(scene, Layers::kTransition);
  layer.Add<PanelGroup>();
  kit::Veil(layer, kit::kNight);
  screens.bGTransitionScreen = layer.Add<BGTransitionScreen>();

  AddOverlays(scene);
  // Made with the scene, so that the wheel's large pictures are rasterised while it loads.
  kit::OnShown(scene.AddChild(), [] { PopupManager::instance->CreatePopup("PopupSpin"); });
}

}  // namespace

void RegisterMainScene() { Scenes::Register(StrScene::main, BuildMain); }

}  // namespace astrion

#include "templates/scenes/SceneParts.h"

#include "core/ui/Layers.h"
#include "core/ui/PopupManager.h"
#include "engine/ui/Canvas.h"
#include "templates/Templates.h"
#include "templates/kit/Kit.h"

namespace astrion {

Node& AddLayer(Node& scene, int order) { return scene.AddChild("Canvas").Add<Canvas>(order).node; }

void AddOverlays(Node& scene) {
  AddLayer(scene, Layers::kPopups).Add<PopupManager>();
  // WIRE: TutManager and NotifiManager.
}

void RegisterPopupMasks() {
  Template::Register("Popups/Mask", [](Node& root) { kit::Veil(root.Stretch(), kit::kPopupDim); });
  Template::Register("Popups/MaskOnClose", [](Node& root) { kit::Veil(root.Stretch(), kClear); });
}

}  // namespace astrion

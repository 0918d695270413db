/*
 * Makes a scene's canvases and fills those above its own interface with the popup manager, the
 * tutorial's overlay and the notice banner. It also registers the two masks used behind popups.
 */
#include "templates/scenes/SceneParts.h"

#include "core/popups/NotifiManager.h"
#include "core/ui/Layers.h"
#include "core/ui/PopupManager.h"
#include "engine/ui/Canvas.h"
#include "templates/Templates.h"
#include "templates/kit/Kit.h"

namespace astrion {
namespace {

void AddNotice(Node& scene) {
  auto& notice = AddLayer(scene, Layers::kNotice).Add<NotifiManager>();
  Node& plate = kit::Picture(notice.node, "ui/plate", {0, 250, 1240, 124}).node;
  kit::Picture(plate, "icons/info", {76, 0, 80, 0, kit::kLeft});
  notice.txtNotifi = kit::Text(plate, "", kit::kValue.Sized(46), {.x = 40, .w = 1060});
  // The plate holds both icon and text, so the manager can show or hide the banner through this
  // one node.
  notice.objNotifi = plate;
}

}  // namespace

// All layers have the same name, so they are told apart by their order and not by looking up a
// child.
Node& AddLayer(Node& scene, int order) { return scene.AddChild("Canvas").Add<Canvas>(order).node; }

void AddOverlays(Node& scene) {
  AddLayer(scene, Layers::kPopups).Add<PopupManager>();
  AddTutorialOverlay(scene);
  AddNotice(scene);
}

void RegisterPopupMasks() {
  Template::Register("Popups/Mask", [](Node& root) { kit::Veil(root.Stretch(), kit::kPopupDim); });
  // Covers the same area as the other mask but without its dimming.
  Template::Register("Popups/MaskOnClose", [](Node& root) { kit::Veil(root.Stretch(), kClear); });
}

}  // namespace astrion

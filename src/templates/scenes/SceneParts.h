#pragma once

namespace astrion {

class Node;

// A canvas at one of the `Layers`.
Node& AddLayer(Node& scene, int order);

// What every scene has above its own interface: popups, the tutorial's overlay and the notice banner.
void AddOverlays(Node& scene);
void AddTutorialOverlay(Node& scene);

}  // namespace astrion

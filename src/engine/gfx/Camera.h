#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace astrion {

// The orthographic view of the world, centred on its node.
class Camera : public Component {
 public:
  explicit Camera(float size) : orthographicSize(size), restSize(size) {}

  // The scene's camera, if it has one.
  static inline Ref<Camera> main;

  // Half the height of the view, in world units.
  float orthographicSize;

  Vec2 HalfExtent() const;
  Rect View() const;

  void Awake() override { main = this; }

  static Affine WorldToScreen();
  static float Density();

 private:
  float restSize;
};

}  // namespace astrion

#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace astrion {

// A rectangle on the screen within which what the camera follows may move without moving it.
class CameraWindow : public Component {
 public:
  // The window's centre and size, in units of `unit`, which is in world units.
  Vec2 offset;
  Vec2 size;
  Vec2 unit{1, 1};
};

// Eases its node after the weighted middle of its targets, through the `CameraWindow` beside it, if enabled.
class FollowCamera : public Component {
 public:
  struct Target {
    Ref<Node> node;
    Vec2 influence{1, 1};
    Vec2 offset;
    float blendSeconds = 0;
    float age = 0;
  };

  // The new target's pull grows from nothing over `seconds`.
  void AddTarget(Node& target, Vec2 influence, float seconds = 0, Vec2 offset = {});
  void RemoveTarget(const Node& target);
  Target* FindTarget(const Node& target);

  void Awake() override;
  void LateUpdate() override;

  // About how many seconds the camera lags behind.
  float smoothing = 0.15f;
  // Where the camera's centre may go; an empty rectangle sets no limit.
  Rect bounds;

 private:
  std::vector<Target> targets;
  Ref<CameraWindow> window;
};

}  // namespace astrion

#pragma once

#include <deque>

#include "engine/anim/Skeleton.h"

namespace astrion {

// While `emitting`, leaves fading silhouettes of the skeleton on its node where it has been.
// Add it before the skeleton, so that they are drawn behind.
class GhostTrail : public Renderer {
 public:
  int Count() const { return static_cast<int>(ghosts.size()); }

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override { ghosts.clear(); }
  void Draw(Painter& painter) const override;

  bool emitting = false;
  float spawnInterval = 0.1f;
  float lifetime = 0.25f;
  Color color = kWhite.WithAlpha(0.4f);

 private:
  struct Ghost {
    const SkeletonData* data;
    Pose pose;
    Affine toWorld;
    float age = 0;
  };

  Ref<Skeleton> skeleton;
  std::deque<Ghost> ghosts;
  float untilNext = 0;
};

}  // namespace astrion

#pragma once

#include "engine/anim/SkeletonData.h"

namespace astrion {

// A moment of a clip.
struct Playhead {
  const AnimClip* clip = nullptr;
  float time = 0;
  bool loop = false;

  // Fits the pose to the bones, lagging those that lag.
  Pose Sample(const std::vector<Bone>& bones) const;
};

// Draws `pose` back toward `from` by `amount`, each bone turning the short way round.
void BlendToward(Pose& pose, const Pose& from, float amount);

}  // namespace astrion

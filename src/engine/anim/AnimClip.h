#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/time/Ease.h"

namespace astrion {

// How a bone differs from rest, in its parent's space.
struct BonePose {
  Vec2 shift{0, 0};
  float turn = 0;
  Vec2 scale{1, 1};
};

struct Pose {
  std::vector<BonePose> bones;
  std::vector<std::uint8_t> variants;  // for each channel, which picture its slots show
  float keyAge = 0;                    // 0 as a key is reached, 1 as the next one is
};

struct Keyframe {
  float time = 0;
  Ease ease = Ease::InOutSine;  // of the move that arrives here
  Pose pose;
};

struct AnimEvent {
  float time = 0;
  std::string name;
  int payload = 0;
};

// One animation. It has at least one key, and its keys and events are in order of time.
struct AnimClip {
  std::string name;
  std::vector<Keyframe> keys;
  std::vector<AnimEvent> events;
  float blend = 0.08f;  // seconds taken to leave the pose it interrupts
  float lag = 1;        // multiplies each bone's lag
  float flutter = 1;    // multiplies the pace of all that sways

  float Duration() const { return keys.back().time; }
};

}  // namespace astrion

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace astrion {

// What a shape makes of its effect's colour. A `nested` one is three sprites: rim, body and white core.
enum class Shade { nested, dark, deep, glow, pale, white };

// A value over a life: it reaches `peak` when `peakAt` of the life has gone by.
struct Swell {
  float first = 1, peak = 1, last = 1;
  float peakAt = 0.25f;

  float At(float life) const;
};

// Copies of one shape and how they move. Lengths are world units, angles degrees, and +x is forward.
struct FlareLayer {
  std::string_view shape;  // under sprites/effects/
  Vec2 size{1, 1};
  Shade shade = Shade::nested;
  bool additive = false;
  Vec2 at;
  Vec2 squash{1, 1};  // of the whole layer after it has turned, which lays a circle on its side
  float detail = 1;   // of its largest size, that its picture is made at: a soft light needs little

  // Each copy has a ray from `at`, and sits `out` along it.
  int count = 1;
  float turn = 0;
  float fan = 0;     // the rays share this angle,
  float jitter = 0;  // stray by up to this,
  float spin = 0;    // and go round by so much a second
  Vec2 out;
  Vec2 step;                  // from one copy to the next
  Vec2 scatter;               // at random, either way
  bool upright = false;       // the shape does not turn with its ray
  float tilt = 0, twirl = 0;  // its own angle, and the change of that in a second

  // With a period the copies are born in turn, over and over; or all together and just `once`.
  float period = 0;
  bool once = false;
  Vec2 travel;
  Swell grow{};
  Swell alpha{};

  float throb = 0;       // the share by which its size beats
  bool flicker = false;  // mirrors it top to bottom, many times a second

  struct Copy {
    Affine place;  // of a unit square
    float alpha;
  };
  // Nothing once the copy's only life is over.
  std::optional<Copy> CopyAt(int index, float clock, unsigned seed) const;
};

using FlareLayers = std::vector<FlareLayer>;

}  // namespace astrion

#pragma once

#include "battle/skills/FlareLayer.h"

// The layers that many effects share.
namespace astrion::motif {

inline constexpr Swell kComesAndGoes{0, 1, 0};
inline constexpr Swell kFadesLate{1, 1, 0, 0.55f};

inline FlareLayer Halo(Vec2 size, Vec2 at = {}) {
  // A gradient with no edge, which looks the same made at a third of its size.
  return {.shape = "glow",
          .size = size,
          .shade = Shade::glow,
          .additive = true,
          .at = at,
          .detail = 0.35f,
          .alpha = {0.55f}};
}
inline FlareLayer Halo(float size) { return Halo({size, size}); }

inline FlareLayer Core(float size) { return {.shape = "orb", .size = {size, size}, .throb = 0.06f}; }

// Small bolts that jump about a ball of this radius.
inline FlareLayer Crackle(float radius, int count) {
  return {.shape = "jolt",
          .size = Vec2{1.2f, 0.6f} * radius,
          .count = count,
          .fan = 360,
          .jitter = 40,
          .out = {radius, 0},
          .period = 0.11f,
          .grow = {1, 1.1f, 0.8f},
          .flicker = true};
}

// Lines of speed and glints left behind a projectile this wide.
inline FlareLayer Streaks(float width, float length) {
  return {.shape = "streak",
          .size = {length * 0.45f, 0.16f},
          .shade = Shade::pale,
          .count = 7,
          .scatter = {0.3f, width / 2},
          .period = 0.2f,
          .travel = {-length, 0},
          .grow = {0.3f, 1, 0.3f}};
}
inline FlareLayer Glints(float width, float length) {
  return {.shape = "sparkle",
          .size = {0.6f, 0.6f},
          .shade = Shade::white,
          .count = 5,
          .scatter = {0.4f, width / 2},
          .period = 0.3f,
          .travel = {-length, 0},
          .grow = kComesAndGoes};
}

// Rings of torn air that a projectile leaves behind.
inline FlareLayer Shocks(float height, float length) {
  return {.shape = "shock",
          .size = {height * 0.3f, height},
          .shade = Shade::pale,
          .count = 3,
          .period = 0.24f,
          .travel = {-length, 0},
          .grow = {0.8f, 1, 0.55f},
          .alpha = {0, 1, 0}};
}

// A circle of runes seen from the side, standing across the line of fire.
inline FlareLayer Seal(float height, float x, float spin) {
  return {.shape = "runes",
          .size = {height, height},
          .shade = Shade::pale,
          .at = {x, 0},
          .squash = {0.32f, 1},
          .spin = spin};
}

// A ring that spreads once.
inline FlareLayer Ripple(Vec2 size, float seconds, Shade shade = Shade::white) {
  return {.shape = "shock",
          .size = size,
          .shade = shade,
          .period = seconds,
          .once = true,
          .grow = {0.3f, 0.85f, 1, 0.45f},
          .alpha = {1, 0.9f, 0, 0.4f}};
}

// Light rushing into the hands from this far off.
inline FlareLayers Gathering(float radius) {
  return {{.shape = "ring",
           .size = Vec2{1.7f * radius},
           .shade = Shade::glow,
           .count = 2,
           .period = 0.5f,
           .grow = {1, 0.8f, 0.2f, 0.4f},
           .alpha = {0, 0.8f, 0.4f, 0.6f}},
          {.shape = "streak",
           .size = {radius * 0.45f, 0.15f},
           .shade = Shade::pale,
           .count = 12,
           .jitter = 180,
           .out = {radius, 0},
           .tilt = 180,
           .period = 0.3f,
           .travel = {-0.7f * radius, 0},
           .grow = {0, 1, 0.4f, 0.4f}}};
}

// The same, into a ball of flame that its skill's own head replaces in flight.
inline FlareLayers Kindled(float size) {
  FlareLayers layers = Gathering(2.8f);
  layers.push_back(Halo(size * 1.8f));
  layers.push_back({.shape = "corona", .size = {size, size}, .spin = -420, .throb = 0.05f});
  return layers;
}

// The flash and rings at the hands as something this big leaves them.
inline FlareLayers Launch(float size) {
  FlareLayer ahead = Ripple(Vec2{0.22f, 0.75f} * size, 0.26f, Shade::pale);
  ahead.travel = {size * 0.45f, 0};
  return {Ripple(Vec2{0.34f, 1.15f} * size, 0.22f),
          ahead,
          {.shape = "flash",
           .size = Vec2{0.7f, 0.95f} * size,
           .period = 0.16f,
           .once = true,
           .grow = {0.7f, 1, 0}}};
}

}  // namespace astrion::motif

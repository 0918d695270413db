/*
 * Builds the spark shown where a blow lands, as the body of the pooled `Effects/HitSpark`
 * template. A `chest` child carries both the layered flash and a burst of particles, so they share
 * one middle, and the `HitController` on the root holds the particles and the time limit.
 */
#include "battle/fighter/HitController.h"
#include "battle/skills/Flare.h"
#include "engine/scene/Node.h"
#include "templates/effects/EffectParts.h"
#include "templates/effects/Motifs.h"

namespace astrion {
namespace {

// Fixed, so sparks look the same whoever strikes. It colours the flash and is also the particles'
// first colour.
constexpr Color kSparkGold = Rgb(0xffdc3c);
constexpr Vec2 kChest{0, 0.35f};

// Gone in a quarter of a second, so that it marks the blow without hiding the flinch.
FlareLayers Burst() {
  FlareLayer ripple = motif::Ripple({2.6f, 4.6f}, 0.28f);
  // `Ripple` has no parameter for jitter, so it is set on the copy; it varies the angle of the
  // tall ring between hits.
  ripple.jitter = 40;
  return {{.shape = "glow",
           .size = {4.2f, 4.2f},
           .shade = Shade::glow,
           .additive = true,
           .detail = 0.35f,
           .period = 0.2f,
           .once = true,
           .alpha = {0.6f, 0.5f, 0}},
          ripple,
          {.shape = "burst",
           .size = {2.7f, 2.7f},
           .jitter = 180,
           .period = 0.17f,
           .once = true,
           .grow = {0.8f, 1, 0, 0.3f}},
          {.shape = "streak",
           .size = {1.1f, 0.16f},
           .shade = Shade::white,
           .count = 6,
           .fan = 360,
           .jitter = 25,
           .out = {0.9f, 0},
           .period = 0.24f,
           .once = true,
           .travel = {1.9f, 0},
           .grow = {1, 1.2f, 0}}};
}

}  // namespace

void BuildHitSpark(Node& root) {
  // The highest of the effect orders, so shields and held charges do not cover it.
  root.Add<DrawOrder>(kSparkOrder);
  Node& chest = root.AddChild("chest");
  chest.position = kChest;
  chest.Add<Flare>(Burst()).glow = kSparkGold;

  auto& spark = root.Add<HitController>();
  // Must be set before the particle settings below, which read it as the longest lifetime:
  // particles last 0.25 to 0.45 seconds, so none outlives the spark.
  spark.timeDeSpawn = 0.45f;
  spark.par = chest.Add<Particles>(ParticleSettings{
      .sprite = Sprite::Load("effects/streak"),
      .burst = 9,
      .lifetime = {0.25f, spark.timeDeSpawn},
      .radius = 0.7f,
      .speed = {9, 17},
      .gravity = {0, -12},
      .drag = 5,
      .size = {0.7f, 1.2f},
      .endSize = 0.15f,
      .faceTravel = true,
      .color = kSparkGold,
      .endColor = Rgb(0xff8a1c),
      .playOnEnable = false,
  });
}

}  // namespace astrion

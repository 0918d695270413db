/*
 * Describes, as plain layer lists, how the charged skills and the muzzle flash look. Each function
 * keeps no state and returns a fresh `SkillLook`; the skill catalogue holds pointers to them and
 * hands the result to a builder. The three balls go through `BuildHeavy`, with charge and body
 * moved in front of the hands by `Ahead` while the trail stays about the skill's own middle. The
 * three beams go through `BuildBeam`, which adds the body's layers to both the charge and the
 * trail. Within a list, later layers lie over earlier ones, so order matters.
 */
#include "templates/effects/Motifs.h"
#include "templates/effects/SkillLooks.h"

namespace astrion::skill_looks {
namespace {

using namespace motif;

// A held ball stands this far ahead of the hands, so that it does not hide its caster.
constexpr Vec2 kAhead{1.2f, 0};
// Longer than the widest view.
constexpr float kBeamLength = 42;

// Takes the list by value, so the caller's layers are untouched. The shift is added to each
// layer's own `at`, which keeps the layers' places relative to one another: one at 0 goes to 1.2,
// one at 0.5 would go to 1.7.
FlareLayers Ahead(FlareLayers layers) {
  for (FlareLayer& layer : layers) layer.at += kAhead;
  return layers;
}

FlareLayer Shaft(float width) {
  // The middle is at 42 / 2 - 0.2 = 20.8, so the shaft runs from -0.2 to 41.8. Its near end starts
  // just behind the skill's middle, where the glowing source covers it.
  return {.shape = "shaft", .size = {kBeamLength, width}, .at = {kBeamLength / 2 - 0.2f, 0}, .throb = 0.08f};
}

// The layer's copies, streaming down a beam.
FlareLayer Streaming(FlareLayer layer, float seconds) {
  // Period, travel and grow are overwritten, so setting them in the layer passed in has no effect;
  // shape, count, `out` and scatter are kept.
  layer.period = seconds;
  // The distance is fixed at 42 * 0.7 = 29.4, so `seconds` alone sets the speed: 0.5 gives about
  // 59 units a second, 1.1 about 27.
  layer.travel = {kBeamLength * 0.7f, 0};
  layer.grow = {0.3f, 1, 1, 0.25f};
  return layer;
}

}  // namespace

SkillLook SunOrb() {
  // A girth of 3 is exactly `kLargeGirth`, and `SkillOrder` tests with less-than, so the held ball
  // shows from behind the fighters. Anything smaller would bring it in front of them. Girth also
  // sets the side of the hit box and the size of the launch flash.
  return {.girth = 3,
          .charge = Ahead(Gathering(4)),
          .body = Ahead(
              {Halo(7),
               {.shape = "corona", .size = {5, 5}, .spin = -260, .throb = 0.04f},
               {.shape = "shock", .size = {2.9f, 2.9f}, .shade = Shade::white, .spin = 700},
               {.shape = "glint", .size = {6.4f, 6.4f}, .shade = Shade::white, .spin = 40, .throb = 0.12f}}),
          .trail = {{.shape = "comet", .size = {7, 3.2f}, .at = {-1.2f, 0}, .flicker = true},
                    Shocks(4.6f, 7),
                    Streaks(4, 8),
                    Glints(4, 8)}};
}

SkillLook Vortex() {
  // The shock spins against the two swirls, and the inner swirl starts 45 degrees round and turns
  // faster, so the two never move as one picture. Trail layers travel toward -x because the skill
  // flies toward +x.
  return {.girth = 3,
          .charge = Ahead(Gathering(4)),
          .body = Ahead({Halo(6.5f),
                         {.shape = "disc", .size = {3.2f, 3.2f}, .shade = Shade::deep, .alpha = {0.75f}},
                         {.shape = "shock", .size = {4.6f, 4.6f}, .shade = Shade::pale, .spin = -900},
                         {.shape = "swirl", .size = {4.6f, 4.6f}, .spin = 620},
                         {.shape = "swirl", .size = {2.6f, 2.6f}, .turn = 45, .spin = 900},
                         Core(1.1f)}),
          .trail = {{.shape = "swirl",
                     .size = {3.6f, 3.6f},
                     .count = 3,
                     .twirl = 620,
                     .period = 0.22f,
                     .travel = {-6, 0},
                     .grow = {1, 0.75f, 0.1f}},
                    Streaks(4, 8)}};
}

// The rim is made of stacked discs, so their order and sizes go together: 3 in glow, 2.65 in white
// and 2.45 in dark leave a glowing band 0.175 wide and a white one 0.1 wide. The flash circles at
// 1.25, just outside the dark disc's edge at 1.225, and its twirl of -200 cancels its spin of 200,
// so it keeps its own angle on the way round.
SkillLook Eclipse() {
  return {.girth = 3,
          .charge = Ahead(Gathering(4)),
          .body = Ahead(
              {Halo(7),
               {.shape = "burst", .size = {5.6f, 5.6f}, .count = 2, .fan = 90, .spin = 70, .throb = 0.07f},
               {.shape = "disc", .size = {3, 3}, .shade = Shade::glow},
               {.shape = "disc", .size = {2.65f, 2.65f}, .shade = Shade::white},
               {.shape = "disc", .size = {2.45f, 2.45f}, .shade = Shade::dark},
               {.shape = "shock", .size = {2, 2}, .shade = Shade::deep, .spin = 500},
               {.shape = "shock", .size = {1.2f, 1.2f}, .shade = Shade::glow, .spin = -700},
               {.shape = "flash", .size = {1.5f, 1.5f}, .spin = 200, .out = {1.25f, 0}, .twirl = -200}}),
          .trail = {{.shape = "comet", .size = {6.5f, 3}, .at = {-1.4f, 0}, .flicker = true},
                    {.shape = "streak",
                     .size = {3.6f, 0.7f},
                     .shade = Shade::dark,
                     .count = 6,
                     .scatter = {0.3f, 1.1f},
                     .period = 0.26f,
                     .travel = {-7, 0},
                     .grow = {1, 0.8f, 0}},
                    Streaks(4, 8)}};
}

SkillLook Beam() {
  // Here girth is the height of the fired box, whose length comes from `kBeamReach`; the shaft's
  // 2.3 is drawn a little wider than that 2. Being under `kLargeGirth`, the charge is held in
  // front of the fighters. Nothing is moved by `Ahead`, so the source sits where the shaft begins.
  return {
      .girth = 2,
      .charge = Gathering(3.6f),
      .body = {Halo(5),
               Seal(3.6f, 0.3f, 160),
               Core(1.5f),
               {.shape = "flash", .size = {2.4f, 3.2f}, .throb = 0.14f}},
      .trail = {
          Halo({22, 5}, {9, 0}),
          Streaming(
              {.shape = "comet", .size = {7, 3.3f}, .count = 7, .out = {1, 0}, .tilt = 180, .flicker = true},
              0.5f),
          Shaft(2.3f),
          Streaming({.shape = "shock", .size = {0.9f, 3.5f}, .shade = Shade::pale, .count = 8}, 0.9f),
          Streaming({.shape = "streak",
                     .size = {2.2f, 0.16f},
                     .shade = Shade::white,
                     .count = 16,
                     .jitter = 4,
                     .scatter = {0, 1.2f}},
                    0.45f)}};
}

SkillLook Lightning() {
  // The bolts are laid end to end by `out` and `step`, each a little longer than its step so that
  // no gap shows. The jolts stand at 3, 7 and so on to 31, 4.4 long on a step of 4; the zigzags at
  // 5, 15, 25 and 35, 10.2 long on a step of 10. A change to a step needs the same change to the
  // length.
  return {.girth = 2,
          .charge = Gathering(3.2f),
          .body = {Halo(5), Crackle(1.3f, 5), Core(1.6f)},
          .trail = {Halo({22, 5}, {9, 0}),
                    {.shape = "jolt",
                     .size = {4.4f, 1},
                     .count = 8,
                     .out = {3, 0},
                     .step = {4, 0},
                     .scatter = {1, 1.5f},
                     .period = 0.07f,
                     .flicker = true},
                    {.shape = "zigzag",
                     .size = {10.2f, 4.2f},
                     .count = 4,
                     .out = {5, 0},
                     .step = {10, 0},
                     .throb = 0.02f,
                     .flicker = true},
                    Streaming({.shape = "sparkle",
                               .size = {0.9f, 0.9f},
                               .shade = Shade::white,
                               .count = 12,
                               .scatter = {1, 2}},
                              0.8f)}};
}

SkillLook Helix() {
  // The half turns in front of the beam, and those behind it that join them.
  constexpr float kHalfTurn = 1.85f;
  // Eight copies over a travel of 29.4 are 3.675 apart, about two half turns (3.7). Moving one
  // coil ahead by a single half turn therefore drops its pieces into the gaps of the other. Both
  // must share count and period, or they drift out of step.
  const auto coil = [](float height, float ahead) {
    return Streaming({.shape = "coil", .size = {kHalfTurn * 1.3f, height}, .count = 8, .out = {ahead, 0}},
                     1.1f);
  };
  // The two coils stand on either side of the shaft in the trail's list: the first is hidden by
  // the beam, the last covers it. The negative height flips the rear pieces so that they join the
  // front ones.
  return {
      .girth = 2,
      .charge = Gathering(3.6f),
      .body = {Halo(5),
               Seal(2.4f, 1.1f, -220),
               Core(1.3f),
               {.shape = "orb", .size = {0.6f, 0.6f}, .count = 3, .fan = 360, .spin = 620, .out = {1.15f, 0}},
               {.shape = "shock", .size = {2.4f, 2.4f}, .shade = Shade::pale, .spin = 620}},
      .trail = {Halo({22, 4.5f}, {9, 0}), coil(-3.2f, kHalfTurn), Shaft(1.6f), coil(3.2f, 0)}};
}

SkillLook MuzzleFlash() {
  // With only a body, it shows the same picture held or released. The ripple and both flashes run
  // once and end after 0.12 seconds, while the halo has no period and stays. Girth is left at its
  // default of 1.
  return {
      .body = {Halo(5),
               Ripple({4, 4}, 0.12f),
               {.shape = "flash",
                .size = {2.6f, 2.6f},
                .turn = 45,
                .period = 0.12f,
                .once = true,
                .grow = {0.4f, 1, 0.3f}},
               {.shape = "flash", .size = {5, 4}, .period = 0.12f, .once = true, .grow = {0.5f, 1, 0.4f}}}};
}

}  // namespace astrion::skill_looks

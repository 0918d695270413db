/*
 * Describes how the quick shots look, each function returning a fresh `SkillLook` that `BuildShot`
 * turns into a projectile. The looks come in two kinds. Star and chakram are spinning shapes with
 * a body, which shows both held and in flight, so they need no charge. The others have a
 * direction, so they are all trail, which appears on release, and use `Spark` while held. All are
 * under `kLargeGirth`, so they are held in front of the fighters.
 */
#include "templates/effects/Motifs.h"
#include "templates/effects/SkillLooks.h"

// A shot's body may be shown mirrored, so whatever points one way belongs to its trail.
namespace astrion::skill_looks {
namespace {

using namespace motif;

// What a shot that is all trail looks like in the hands of those who hold it first.
FlareLayers Spark() {
  // Without this, a shot with no body would be invisible until it is let go. The flash has no
  // direction that mirroring could spoil.
  return {Halo(2.6f), {.shape = "flash", .size = {1.7f, 1.7f}, .spin = 300, .throb = 0.15f}};
}

}  // namespace

SkillLook Bolt() {
  // Five orbs over a travel of 4 are about 0.8 apart, and each starts 0.95 long, so near the head
  // they merge into a tail that then shrinks to nothing.
  return {.girth = 1.1f,
          .charge = Spark(),
          .trail = {Halo({5, 3.2f}, {-0.6f, 0}),
                    Streaks(1.6f, 4.5f),
                    {.shape = "orb",
                     .size = {0.95f, 0.8f},
                     .count = 5,
                     .out = {-0.6f, 0},
                     .period = 0.2f,
                     .travel = {-4, 0},
                     .grow = {1, 0.8f, 0}},
                    {.shape = "hoop", .size = {0.7f, 2.1f}, .at = {-0.7f, 0}, .throb = 0.1f},
                    {.shape = "flash", .size = {3.4f, 1.9f}, .throb = 0.08f}}};
}

SkillLook Volley() {
  // `out` and `step` place the paired darts at y -0.7 and 0.7, both at x -1.4. The larger dart at
  // -0.5 leads them and comes last, so it lies on top.
  return {.girth = 1.4f,
          .charge = Spark(),
          .trail = {Halo({5, 3}, {-0.6f, 0}),
                    Streaks(2, 5),
                    {.shape = "dart",
                     .size = {2.8f, 0.8f},
                     .count = 2,
                     .out = {-1.4f, -0.7f},
                     .step = {0, 1.4f},
                     .throb = 0.08f},
                    {.shape = "dart", .size = {3.4f, 1}, .at = {-0.5f, 0}}}};
}

SkillLook Shards() {
  // Each rank fans about a point well behind it, so its crystals spread outward while pointing
  // forward. The middle of the rear arc is at -4.4 + 2.6 = -1.8, that of the next at -3 + 2.4 =
  // -0.6, and the single large crystal leads at 0.2, which makes a wedge.
  return {
      .girth = 1.4f,
      .charge = Spark(),
      .trail = {
          Halo({4.5f, 3}, {-0.5f, 0}),
          Streaks(2, 4),
          Glints(2.2f, 5),
          {.shape = "crystal",
           .size = {1.2f, 0.55f},
           .at = {-4.4f, 0},
           .count = 4,
           .fan = 54,
           .out = {2.6f, 0}},
          {.shape = "crystal", .size = {1.5f, 0.7f}, .at = {-3, 0}, .count = 2, .fan = 66, .out = {2.4f, 0}},
          {.shape = "crystal", .size = {2.1f, 0.95f}, .at = {0.2f, 0}}}};
}

SkillLook Star() {
  // The dart runs from -3.8 to 0.4, so its front end is within the star's radius of 1.05 and it
  // reads as a tail.
  return {.girth = 1.3f,
          .body = {Halo(3.6f), {.shape = "star", .size = {2.1f, 2.1f}, .spin = -760}},
          .trail = {{.shape = "dart", .size = {4.2f, 1.5f}, .at = {-1.7f, 0}},
                    {.shape = "star",
                     .size = {0.9f, 0.9f},
                     .count = 5,
                     .scatter = {0, 0.9f},
                     .twirl = 500,
                     .period = 0.26f,
                     .travel = {-5, 0},
                     .grow = {0.6f, 1, 0}}}};
}

SkillLook Chakram() {
  // The white shock spins against the blade, so the eye sees a blur and not one rigid wheel.
  return {.girth = 1.4f,
          .body = {Halo(3.6f),
                   {.shape = "shock", .size = {2.6f, 2.6f}, .shade = Shade::white, .spin = -1500},
                   {.shape = "chakram", .size = {2.3f, 2.3f}, .spin = 1250}},
          .trail = {{.shape = "ring",
                     .size = {1.7f, 1.7f},
                     .shade = Shade::glow,
                     .count = 4,
                     .period = 0.18f,
                     .travel = {-3.6f, 0},
                     .grow = {1, 0.9f, 0.5f},
                     .alpha = {1, 0.9f, 0}},
                    Streaks(2, 4.5f)}};
}

SkillLook Pulse() {
  // The hoops begin just ahead of the middle and shrink as they fall back, from 2.34 high to 0.65,
  // which draws a cone behind the crescent that leads at 0.6.
  return {.girth = 1.5f,
          .charge = Spark(),
          .trail = {Halo({4.5f, 3.4f}, {-0.8f, 0}),
                    Streaks(1.2f, 4),
                    {.shape = "hoop",
                     .size = {1.1f, 2.6f},
                     .count = 4,
                     .out = {0.4f, 0},
                     .period = 0.4f,
                     .travel = {-3.8f, 0},
                     .grow = {0.9f, 1, 0.25f, 0.12f}},
                    {.shape = "crescent", .size = {1.1f, 2.5f}, .at = {0.6f, 0}}}};
}

SkillLook Wisps() {
  // The first flames are turned by 180, which turns their shape and their path together: `out` of
  // 1 and a travel of 3.6 take them from -1 back to -4.6. A negative travel without the turn would
  // leave the flames facing forward.
  return {.girth = 1.4f,
          .charge = Spark(),
          .trail = {Halo({4.5f, 3.4f}, {-0.6f, 0}),
                    {.shape = "flame",
                     .size = {1, 0.55f},
                     .count = 6,
                     .turn = 180,
                     .out = {1, 0},
                     .scatter = {0, 0.8f},
                     .period = 0.22f,
                     .travel = {3.6f, 0},
                     .grow = {1, 1, 0}},
                    {.shape = "flame",
                     .size = {2.1f, 1.15f},
                     .at = {-0.5f, 0},
                     .count = 3,
                     .fan = 360,
                     .spin = 700,
                     .out = {0.8f, 0},
                     .upright = true,
                     .tilt = 180,
                     .flicker = true}}};
}

}  // namespace astrion::skill_looks

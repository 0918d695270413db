/*
 * Describes the looks of six blast skills as data; nothing is drawn here. Each function returns a
 * SkillLook put together from layers, some written out and some made by the shared motifs, and
 * sorted into charge, body and trail. Ahead is positive x, so what is left behind has a negative
 * offset or travel, or is turned by 180. Fields left out keep their defaults, and those given must
 * stay in the order of their declaration.
 */
#include "templates/effects/Motifs.h"
#include "templates/effects/SkillLooks.h"

namespace astrion::skill_looks {

using namespace motif;

// There is no body, since the trail holds the comet itself: 6.8 long and centred 1.8 back, it
// reaches from -5.2 to 1.6. The flames shrink to 0 by the end of their travel, so their return to
// the start is not noticed.
SkillLook Comet() {
  return {.girth = 2,
          .charge = Kindled(2.9f),
          .trail = {Halo({8, 5}, {-1, 0}),
                    {.shape = "flame",
                     .size = {2.2f, 1},
                     .count = 6,
                     .turn = 180,
                     .out = {2, 0},
                     .scatter = {0, 0.8f},
                     .period = 0.2f,
                     .travel = {5.5f, 0},
                     .grow = {1, 1, 0}},
                    {.shape = "comet", .size = {6.8f, 3}, .at = {-1.8f, 0}, .throb = 0.04f, .flicker = true},
                    Shocks(3.6f, 6),
                    Glints(3, 8)}};
}

// Three smaller crescents fall 4.5 behind the one in the body. They shrink to 0.4 and fade to 0,
// so each has gone from sight before it starts over.
SkillLook BladeWave() {
  return {.girth = 2.6f,
          .charge = Gathering(2.8f),
          .body = {Halo({4, 6.5f}), {.shape = "crescent", .size = {2.6f, 5.2f}, .throb = 0.03f}},
          .trail = {{.shape = "crescent",
                     .size = {2.2f, 4.6f},
                     .count = 3,
                     .period = 0.2f,
                     .travel = {-4.5f, 0},
                     .grow = {1, 0.85f, 0.4f},
                     .alpha = {1, 0.8f, 0}},
                    Streaks(4.2f, 6)}};
}

// The crescents run back along the cone. The drill, 4.6 long about 1.4, reaches from -0.9 to 3.7;
// they start near its tip at 3.4 and end at 3.4 - 3.8 = -0.4. They begin at a tenth of their size
// because the cone is narrow there.
SkillLook Drill() {
  return {.girth = 1.8f,
          .charge = Gathering(2.8f),
          .body = {Halo({6.5f, 4}, {1, 0}),
                   {.shape = "drill", .size = {4.6f, 2.3f}, .at = {1.4f, 0}, .flicker = true},
                   {.shape = "crescent",
                    .size = {0.9f, 2.9f},
                    .count = 4,
                    .out = {3.4f, 0},
                    .tilt = -18,
                    .period = 0.36f,
                    .travel = {-3.8f, 0},
                    .grow = {0.1f, 1, 0.7f, 0.9f}}},
          .trail = {{.shape = "dart", .size = {6, 1.3f}, .at = {-2.6f, 0}, .throb = 0.06f},
                    Shocks(3.2f, 6),
                    Streaks(2.6f, 7)}};
}

SkillLook Cyclone() {
  // A funnel of whirling rings that widen as they climb.
  const auto funnel = [](std::string_view shape, Shade shade, float width, int count) {
    // The rings climb from -2 to 11.5 and open from 0.12 of their width, so one of 3.9 starts
    // about 0.47 across. The squash makes them look like circles seen from the side, at full width
    // 3.9 by 1.17.
    return FlareLayer{.shape = shape,
                      .size = {width, width},
                      .shade = shade,
                      .at = {0, -2},
                      .squash = {1, 0.3f},
                      .count = count,
                      .scatter = {0.16f, 0},
                      .twirl = 1100,
                      .period = 0.7f,
                      .travel = {0, 13.5f},
                      .grow = {0.12f, 1, 0.8f, 0.92f}};
  };
  // Two funnels share one place. The white rings are wider, 4.5 against 3.9, so they show around
  // the others, and the counts of 4 and 6 keep the two from rising in step. The drill is stood on
  // end by its turn of -90.
  return {.girth = 2.4f,
          .charge = Gathering(2.8f),
          .body = {Halo({4.5f, 6.5f}),
                   {.shape = "drill", .size = {4.4f, 2.7f}, .turn = -90, .flicker = true},
                   funnel("chakram", Shade::nested, 3.9f, 6),
                   funnel("shock", Shade::white, 4.5f, 4)},
          .trail = {Streaks(4, 6), Glints(4, 6)}};
}

// The white ring, 2.9 across, is wider than the core of 2.1, so its spinning shows around the
// edge. The jolts behind have a period of 0.08, about twelve rounds a second, and the jitter keeps
// them from looking regular.
SkillLook ThunderBall() {
  return {.girth = 2,
          .charge = Gathering(2.8f),
          .body = {Halo(5.5f),
                   Crackle(1.5f, 6),
                   Core(2.1f),
                   {.shape = "shock", .size = {2.9f, 2.9f}, .shade = Shade::white, .spin = 1000}},
          .trail = {{.shape = "jolt",
                     .size = {5, 1},
                     .count = 3,
                     .turn = 180,
                     .fan = 54,
                     .jitter = 6,
                     .out = {3, 0},
                     .period = 0.08f,
                     .flicker = true},
                    Glints(3, 7)}};
}

SkillLook FireBurst() {
  FlareLayers charge = Kindled(2);
  // Three comets spread over 360 degrees stand 120 apart and circle at 1.25 from the middle. A
  // tilt of 90 would lay them along the circle; 105 turns them 15 further. They are added to this
  // look's own list, so other uses of Kindled do not get them.
  charge.push_back({.shape = "comet",
                    .size = {1.5f, 0.7f},
                    .count = 3,
                    .fan = 360,
                    .spin = 700,
                    .out = {1.25f, 0},
                    .tilt = 105});

  // Neither girth nor body is given, so both keep their defaults. The burst plays once and ends at
  // size 0, so nothing of it lingers after its half second.
  return {.charge = charge,
          .trail = {{.shape = "burst",
                     .size = {3, 3.6f},
                     .period = 0.5f,
                     .once = true,
                     .grow = {1, 0.9f, 0, 0.7f},
                     .throb = 0.15f,
                     .flicker = true}}};
}

}  // namespace astrion::skill_looks

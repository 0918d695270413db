/*
 * Holds animation clips to the timing and events that the game depends on, and faults at the first
 * rule broken. `CheckClip` tests the order of keys and events first, because the later checks read
 * the first and last event, then picks the rules for a swing, a skill or anything else from the
 * end of the clip's name. `CheckComplete` looks at a whole set and asks only whether the names are
 * there.
 */
#include "core/looks/MoveRules.h"

#include <fmt/format.h>

#include "engine/base/Fault.h"

namespace astrion::Looks {
namespace {

using Names = std::vector<std::string_view>;

// The least time from `e_move` to `e_damage` in a swing.
constexpr float kLungeSeconds = 0.2f;
// A two-step skill 2 makes its projectile after 0.2 s of game time, give or take a step or two.
constexpr float kSecondStepSeconds = 0.25f;
// Written times are rarely exact as floats: 0.5f - 0.3f comes out slightly below 0.2f and would
// fail without this.
constexpr float kTolerance = 0.001f;

// A set may hold more clips than these, but lacking one is a fault.
constexpr std::string_view kAnimations[] = {"sky_idle",
                                            "moveForward",
                                            "moveBack",
                                            "sky_atk_1",
                                            "sky_atk_2",
                                            "sky_atk_3",
                                            "hit_0",
                                            "hit_1",
                                            "skill_1_power",
                                            "sky_skill_2",
                                            "sky_skill_3",
                                            "sky_skill_4",
                                            "sky_skill_5",
                                            "sky_skill_6_defence",
                                            "ground_idle",
                                            "ground_atk_1",
                                            "ground_atk_2",
                                            "ground_atk_3",
                                            "ground_skill_2",
                                            "ground_skill_3",
                                            "ground_skill_4",
                                            "ground_skill_5",
                                            "ground_skill_6_defence",
                                            "die",
                                            "fall",
                                            "falling",
                                            "idle",
                                            "power_up",
                                            "Fly_idle"};

// Without `e_disable` at their start, these would leave the attack box on.
constexpr std::string_view kCutSwingsShort[] = {"sky_idle", "ground_idle", "moveForward", "moveBack",
                                                "hit_0",    "hit_1",       "fall"};

void Require(bool holds, std::string_view rule) {
  if (!holds) throw Fault(std::string(rule));
}

// The names must match one for one and in order, so an extra event fails as surely as a missing
// one. A clip that passes has exactly as many events as names, which makes the indexing in
// `CheckSwing` valid.
bool Fires(const AnimClip& clip, const Names& names) {
  return std::ranges::equal(clip.events, names, {}, &AnimEvent::name);
}

void CheckSwing(const AnimClip& clip) {
  const Names expected{"e_move", "e_enable", "e_disable", "e_damage", "e_end_atk"};
  Require(Fires(clip, expected), fmt::format("a swing must fire {}", fmt::join(expected, ", ")));
  const AnimEvent &move = clip.events[0], &enable = clip.events[1], &disable = clip.events[2],
                  &damage = clip.events[3];
  // Compared exactly, so both must be written with the same number. Their order in the list still
  // counts.
  Require(disable.time == damage.time, "e_disable and e_damage must come together");
  // With `e_move` at 0.1, damage at 0.3 passes and damage at 0.25 does not. The box must also open
  // strictly before it shuts, or it would be on for no time at all.
  Require(damage.time - move.time > kLungeSeconds - kTolerance && enable.time < disable.time,
          "the attack box must be on when the lunge arrives");
  // Only names ending in 3 are held to this. An event written without a payload reads as 0, so a
  // last hit has to state its 1 or 2.
  Require(!clip.name.ends_with('3') || damage.payload == 1 || damage.payload == 2,
          "a combo's last hit must knock back");
}

void CheckSkill(const AnimClip& clip) {
  // The digit comes from the clip's name: "sky_skill_4" and "ground_skill_4" must both fire
  // `e_skill_4`.
  const std::string release = fmt::format("e_skill_{}", clip.name.back());
  if (clip.name.ends_with('2')) {
    const Names expected{"e_bgSlow_Show", "e_bgSlow_Hide", release, "e_skillToIdle"};
    Require(Fires(clip, expected), fmt::format("skill 2 must fire {}", fmt::join(expected, ", ")));
    // The first event is `e_bgSlow_Show`, as the check above has made sure.
    Require(clip.events.front().time >= kSecondStepSeconds,
            "slow motion must wait for a two-step skill's second step");
  } else {
    // A skill that strikes with the body opens the attack box first.
    Require(Fires(clip, {release, "e_skillToIdle"}) ||
                Fires(clip, {"e_enable", "e_disable", release, "e_skillToIdle"}),
            fmt::format("a skill must fire {}, e_skillToIdle", release));
  }
}

}  // namespace

void CheckClip(const AnimClip& clip) {
  Require(!clip.keys.empty() && clip.Duration() > 0, "it needs a key later than time 0");
  Require(std::ranges::is_sorted(clip.keys, {}, &Keyframe::time), "its keys are out of order");
  // Equal times count as sorted, which a swing needs for `e_disable` and `e_damage`. The next
  // check relies on this order, since it looks only at the last event.
  Require(std::ranges::is_sorted(clip.events, {}, &AnimEvent::time), "its events are out of order");
  Require(clip.events.empty() || clip.events.back().time <= clip.Duration(),
          "an event comes after its last key");

  // Dropping the last character leaves "sky_atk_" of "sky_atk_2". "sky_skill_6_defence" does not
  // end in its digit, so it matches neither stem and falls under the general rules below.
  const std::string_view stem = std::string_view(clip.name).substr(0, clip.name.size() - 1);
  if (stem.ends_with("_atk_")) return CheckSwing(clip);
  if (stem.ends_with("_skill_")) return CheckSkill(clip);

  // The time is compared with exactly 0, since even a slightly later event would leave the box on
  // for a moment.
  const bool shutsBox = Fires(clip, {"e_disable"}) && clip.events.front().time == 0;
  Require(shutsBox || !std::ranges::count(kCutSwingsShort, clip.name),
          "it must fire e_disable at time 0, and no more");
  // What is left, such as "die", may either be silent or shut the box. "hit_0" without events has
  // already failed the check above.
  Require(shutsBox || clip.events.empty(), "it may fire nothing but e_disable at time 0");
}

void CheckComplete(const std::vector<AnimClip>& clips) {
  // Counts names only; the clips themselves are expected to have passed `CheckClip`.
  for (const std::string_view name : kAnimations) {
    Require(std::ranges::count(clips, name, &AnimClip::name) > 0, fmt::format("no animation {}", name));
  }
}

}  // namespace astrion::Looks

#pragma once

#include "engine/anim/GhostTrail.h"
#include "engine/anim/Skeleton.h"

namespace astrion {

// How one fighter is drawn and moves. Its skeleton faces left, about its waist.
struct FighterLook {
  SkeletonData skeleton;
  Color glow;  // tints its skills and its trail
};

// The fighters' looks, each named after its class: "Tavrin", "Enemy_0_Lizard".
namespace Looks {

// About how tall a fighter stands, in world units.
inline constexpr float kHeight = 3;
// Where the animations hold and let go of a skill, in the space of the skeleton's node.
inline const Vec2 kCastPoint{-1.45f, 0.5f};

// Makes the sprites "portraits/<name>" known. Call it once at the start of a run.
void ProvidePortraits();

std::vector<std::string> Names();
// Loaded on first use and kept for the run. Faults, with its name, on a look that is missing or broken.
const FighterLook& Get(const std::string& name);
// Head and shoulders in a square, facing right. For a round frame, show it with `Image::Fit::disc`.
Sprite Portrait(const std::string& name);

// Gives the node a skeleton that plays "idle" and stands `height` of the node's units tall: leave that
// as it is in the world, and give a few hundred in a menu. With an empty name it shows nobody yet.
Skeleton& AddPuppet(Node& node, const std::string& name = {}, float height = kHeight);
// As `AddPuppet` in the world, with a `GhostTrail` in the look's glow on the same node.
Skeleton& AddPuppetWithTrail(Node& node, const std::string& name);

}  // namespace Looks
}  // namespace astrion

#pragma once

#include "engine/anim/AnimClip.h"

// What the fighters and the menus rely on in an animation. Since every move set is held to all of it,
// any fighter can use any set. Each check faults with the rule that is broken.
namespace astrion::Looks {

void CheckClip(const AnimClip& clip);
// Every animation that the game plays is there.
void CheckComplete(const std::vector<AnimClip>& clips);

}  // namespace astrion::Looks

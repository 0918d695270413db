#pragma once

#include "battle/skills/FlareLayer.h"

namespace astrion {

// How a skill looks, about its own middle and flying toward +x.
struct SkillLook {
  float girth = 1;       // how wide it hits
  FlareLayers charge{};  // while it is held
  FlareLayers body{};    // held and in flight
  FlareLayers trail{};   // once it is let go, behind the body
};

namespace skill_looks {

// ChargedLooks.cpp
SkillLook SunOrb();
SkillLook Vortex();
SkillLook Eclipse();
SkillLook Beam();
SkillLook Lightning();
SkillLook Helix();
SkillLook MuzzleFlash();

// BlastLooks.cpp
SkillLook Comet();
SkillLook BladeWave();
SkillLook Drill();
SkillLook Cyclone();
SkillLook ThunderBall();
SkillLook FireBurst();

// ShotLooks.cpp
SkillLook Bolt();
SkillLook Volley();
SkillLook Shards();
SkillLook Star();
SkillLook Chakram();
SkillLook Pulse();
SkillLook Wisps();

}  // namespace skill_looks
}  // namespace astrion

#pragma once

#include <span>

#include "engine/base/Color.h"
#include "engine/scene/Template.h"

namespace astrion {

class HeroFxs;

// Every skill's picture. One template serves all casters: `SkillControl::Init` tints it with the `glow` of
// the caster's `HeroFxs`.
enum class SkillEffect {
  // Skill 2, charged in the close-up. `Skill_Type1`:
  sunOrb,
  vortex,
  eclipse,
  // and `Skill_Type_3`:
  beam,
  lightning,
  helix,

  // Skill 3, a heavy blast. `Skill_Type1`:
  comet,
  bladeWave,
  drill,
  cyclone,
  thunderBall,
  // and `FireBallSkill`, for the one caster that makes its target's body solid:
  fireBurst,

  // Skills 4 and 5, quick shots. `Skill_Type2`:
  bolt,
  volley,
  shards,
  star,
  chakram,
  pulse,
  wisps,

  // What comes before a two-step skill 2. `Skill_Delay`:
  muzzleFlash,
};

namespace Effects {

Template Skill(SkillEffect effect);
// Carries a `HitController`.
Template HitSpark();

// Gives a fighter its auras, shields and splash. `parentAnim` is the node that leans toward the target, along
// its -x. The shield's box has `fighter` for its body, as the fighter's other boxes should.
HeroFxs& AddHeroFxs(Node& fighter, Node& parentAnim, Color glow);

// Has these skills and the hit sparks pooled and rasterised as soon as the fighter enters a scene.
void AddStock(Node& fighter, std::span<const Template> skills);

}  // namespace Effects
}  // namespace astrion

#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/gfx/Particles.h"

namespace astrion {

// One hero, large, in a light of its own colour.
class HeroSpotlight : public Component {
 public:
  void Show(int idHero);
  // The hero powers up in a shower of sparks: for a purchase or a new level.
  void Celebrate();

  void Awake() override;

  Ref<Skeleton> figure;
  std::vector<Ref<Graphic>> lights;
  Ref<Particles> sparks;

 private:
  Vec2 restingScale;
  Tween arriving;
};

}  // namespace astrion

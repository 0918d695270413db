#pragma once

#include "engine/gfx/Particles.h"
#include "engine/scene/Template.h"

namespace astrion {

// The spark of a hit, which returns to the hit pool by itself.
class HitController : public Component {
 public:
  // Takes one out of the pool, ready for `Init`.
  static HitController& Spawn(Template spark);

  void Init(Vec2 position);

  float timeDeSpawn = 0;
  Ref<Particles> par;
};

}  // namespace astrion

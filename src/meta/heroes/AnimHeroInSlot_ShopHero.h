#pragma once

#include <array>

#include "engine/anim/Skeleton.h"

namespace astrion {

// The party in person, on the screens where it is put together.
class AnimHeroInSlot_ShopHero : public Component {
 public:
  void Init() { UpdateUI_ShopHero(); }
  void UpdateUI_ShopHero();

  std::array<Ref<Skeleton>, 3> animHeroBought;  // by slot
};

}  // namespace astrion

#pragma once

#include "engine/anim/Skeleton.h"
#include "meta/menu/HeroFigure.h"
#include "templates/kit/Kit.h"

namespace astrion::kit {

// A hero who faces right, `place.h` tall, with his feet about at the place. `ShowHero` says who.
Skeleton& HeroFigure(Node& parent, Place place);

struct HeroStand {
  Node& node;  // its origin is the middle of the pedestal's top
  Skeleton& hero;
  Node& light;  // the beam and the sparks that rise from it
};

// A hero afloat over a pedestal whose top is at the place. `place.h` is the hero's height; the pedestal is
// about 0.7 of that across, and hangs 0.4 of it below the place.
HeroStand Pedestal(Node& parent, Place place, std::string_view sprite = "ui/pedestal");

// The silhouette of someone who might stand on a vacant pedestal, about the middle of the parent.
void AddShadow(Node& parent, int idHero, float height, Color color = Rgb(0x5f5cb4));

// Stars that twinkle and drift upward over the place.
void Sparkles(Node& parent, Place place, float perSecond = 4);

}  // namespace astrion::kit

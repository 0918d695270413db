#pragma once

#include <vector>

#include "meta/heroes/ItemHero.h"
#include "templates/kit/Kit.h"

// What the hero screen and the team screen have in common.
namespace astrion::kit {

// Every hero's cell, by id, in a scrolling panel down the left edge. `tap` gives a cell its handler.
std::vector<Ref<ItemHero>> HeroList(Node& root, Handler (*tap)(ItemHero& cell));

}  // namespace astrion::kit

#pragma once

#include "core/looks/Costume.h"

namespace astrion::Looks {

// The look's head and shoulders as a square SVG document, facing right, on a clear ground.
std::string DrawPortrait(const Costume& costume);

}  // namespace astrion::Looks

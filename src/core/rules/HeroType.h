#pragma once

namespace astrion {

// The side that a fighter is on.
enum class HeroType { player, enemy };

}  // namespace astrion

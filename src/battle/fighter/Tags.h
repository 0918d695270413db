#pragma once

#include <string_view>

#include "core/rules/HeroType.h"

namespace astrion {

// The tags of the nodes that carry boxes.
namespace Tag_ {

inline constexpr std::string_view player = "Player";
inline constexpr std::string_view enemy = "Enemy";
inline constexpr std::string_view despawn = "despawn";  // ends a skill on contact

// The tag of a side's body box, and of the one that it may hit.
constexpr std::string_view Of(HeroType side) { return side == HeroType::player ? player : enemy; }
constexpr std::string_view Opposing(HeroType side) { return side == HeroType::player ? enemy : player; }

}  // namespace Tag_

// The names of the battle's pools.
namespace strPool {

inline constexpr std::string_view skill = "skill";
inline constexpr std::string_view hit = "hit";

}  // namespace strPool
}  // namespace astrion

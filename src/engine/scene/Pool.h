#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Template.h"

namespace astrion {

// Named stocks of reusable nodes. They belong to the present scene and go with it.
namespace Pool {

// An active instance at a world position, with the rotation and scale that its template gave it.
Node& Spawn(std::string_view pool, Template of, Vec2 position = {});

// Takes an instance back and cancels its routines, tweens and delayed calls. A second return does nothing.
void Despawn(Node& instance);

// Makes instances ahead of need, until the pool holds `count` of them, and returns one to warm up.
const Node& Reserve(std::string_view pool, Template of, int count);

}  // namespace Pool
}  // namespace astrion

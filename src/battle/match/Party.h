#pragma once

#include <array>

namespace astrion {

namespace Struct_Json {
// One place in a side's line-up. An id below 0 marks a place that is empty or locked.
struct Hero_GamePlay_State {
  int id = -1;
  bool isDead = false;

  bool IsTaken() const { return id >= 0; }
  bool CanFight() const { return IsTaken() && !isDead; }
};
}  // namespace Struct_Json

using Struct_Json::Hero_GamePlay_State;

// A side's fighters, in the order they enter.
using Party = std::array<Hero_GamePlay_State, 3>;

}  // namespace astrion

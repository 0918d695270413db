#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/flow/Flow.h"

namespace astrion {

class Driver;
class Words;

// Short cuts into a battle with the saved party, by way of the loading scene. Each returns in its first
// frame.
namespace Battles {

// `enemies`, when given, replace the level's opponents for this one match.
void Story(Driver& driver, int level, ModeState difficulty = ModeState::easy, std::vector<int> enemies = {});
void Tower(Driver& driver);
void Endless(Driver& driver);
void Tutorial(Driver& driver);

// The `battle` command.
void Enter(Driver& driver, Words& words);
// The match as `look` tells it; null outside a battle.
nlohmann::ordered_json Describe();

}  // namespace Battles
}  // namespace astrion

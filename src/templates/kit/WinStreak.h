#pragma once

#include <vector>

#include "templates/kit/Kit.h"

namespace astrion {

class ItemWinSteak;

namespace kit {

// A panel with a pip for each step of the win streak, 900 by 170 unless told otherwise. Fills `pips`.
Node& WinStreak(Node& parent, std::vector<Ref<ItemWinSteak>>& pips, Place place);
// A small badge for each step of the streak that a match can start with, from the second.
std::vector<Ref<Node>> StreakBoosters(Node& parent, Place first);

}  // namespace kit
}  // namespace astrion

#pragma once

#include <algorithm>
#include <array>

// The story's chapters, counted from 0.
namespace astrion::Chapters {

inline constexpr std::array names{"Dawn Isles",   "Verdant Canopy", "Amber Ruins",
                                  "Frost Spires", "Ember Forge",    "Astral Throne"};
inline constexpr int count = names.size();
inline constexpr int levelsEach = 10;

// The last level that can be played. The story table has one row more: the "to be continued" marker.
inline constexpr int lastLevel = count * levelsEach;

constexpr int OfLevel(int level) { return std::clamp((level - 1) / levelsEach, 0, count - 1); }
constexpr int FirstLevel(int chapter) { return chapter * levelsEach + 1; }

}  // namespace astrion::Chapters

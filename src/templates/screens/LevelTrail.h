#pragma once

#include <span>
#include <vector>

#include "templates/kit/Kit.h"

namespace astrion {

class LevelScreen;
class LevelStoryMode;

// What the story map and the level list are both made of.
namespace kit {

void LendLevelSprites(LevelScreen& screen);

// A button on each stop, for the story's levels from `firstLevel` on, along a dashed trail that curves
// through them all. A stop beyond the story's last level gets the "to be continued" marker.
std::vector<Ref<LevelStoryMode>> LevelTrail(Node& parent, std::span<const Vec2> stops, int firstLevel);

// The class of the last opponent of a chapter.
const char* ChapterBoss(int chapter);

}  // namespace kit
}  // namespace astrion

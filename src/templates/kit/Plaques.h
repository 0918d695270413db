#pragma once

#include "templates/kit/Kit.h"

// The small furniture of cards and panels.
namespace astrion::kit {

// A dark capsule with an icon over its left end.
Node& Pill(Node& parent, std::string_view icon, Place place);

enum class Stat { attack, health, mana };
// A capsule with the stat's icon and name. Returns the label for its value.
Label& StatRow(Node& parent, Stat stat, Place place);

// The coloured band across the top of a card that is so wide.
Node& CardHeader(Node& card, float width, Color color);

// The lit frame that marks a tab of that size as the chosen one.
Node& ChosenFrame(Node& parent, Vec2 size);

}  // namespace astrion::kit

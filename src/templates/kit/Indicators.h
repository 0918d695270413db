#pragma once

#include "core/ui/BalanceText.h"
#include "core/ui/RedPoint.h"
#include "templates/kit/Kit.h"

// Widgets that follow the player's progress by themselves.
namespace astrion::kit {

// A notification dot, on the button's top right corner unless placed elsewhere.
RedPoint& Dot(Node& button, RedPointType type, Place place = {.x = -14, .y = -14, .anchor = kTopRight});

// A label that shows a balance or an item count.
Label& Balance(Node& parent, BalanceType type, const TextStyle& style, Place place = {});

}  // namespace astrion::kit

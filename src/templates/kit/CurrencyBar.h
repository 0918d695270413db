#pragma once

#include "meta/shop/CoinManager.h"
#include "templates/kit/Kit.h"

namespace astrion::kit {

inline constexpr Place kCurrencyBarPlace{-380, -72, 0, 0, kTopRight};

// The gold and gem balances, each with a button that opens its tab of the shop. It is 700 across, and its
// usual place is a screen's top right corner.
CoinManager& CurrencyBar(Node& parent, Place place = kCurrencyBarPlace);
// A third button on its left, for the item tab, where a screen has the room.
void AddItemsButton(CoinManager& bar);
// With other handlers for the two buttons.
Node& CurrencyBar(Node& parent, Place place, Handler moreGold, Handler moreGems);
// With no buttons, and each balance so far from the place.
Node& Balances(Node& parent, Place place, float offset = 180);

}  // namespace astrion::kit

#pragma once

#include "meta/rewards/ItemReward.h"
#include "templates/kit/Kit.h"

namespace astrion::kit {

// A card with a product's picture and its amount, to be filled by `Init`. Any size from about 110 across
// will do; the natural one is 220. With an empty `card` the picture and the amount stand alone.
ItemReward& RewardCell(Node& parent, Place place, std::string_view card = "ui/card_blue");

// So many cells side by side, for `ShowRewards`. Those that are shown stay centred on the place.
std::vector<Ref<ItemReward>> RewardRow(Node& parent, Place place, int cells, float cellSize,
                                       std::string_view card = "ui/card_blue");

// A hero's face on a square card, `place.w` across.
Node& PortraitCard(Node& parent, int idHero, Place place, std::string_view card);

}  // namespace astrion::kit

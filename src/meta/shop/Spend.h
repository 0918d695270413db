#pragma once

#include <string_view>

#include "core/tables/Reward.h"
#include "meta/shop/PopupQuestion.h"

namespace astrion {

// Takes a price in gold or gems and is true, or else changes nothing and asks whether to go to the shop.
// With a `use` of "unlock_slot", a spend of gems is logged as "gem_out_unlock_slot".
//
//   if (!SpendOrOfferShop({ProductId::gem, 5}, TYPE_GO_TO_SHOP::PLAY_TOWER, "tower")) return;
[[nodiscard]] bool SpendOrOfferShop(Reward price, TYPE_GO_TO_SHOP reason, std::string_view use = {});

}  // namespace astrion

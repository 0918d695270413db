#pragma once

#include "meta/shop/PopupShopIAP.h"

namespace astrion {

// The currency bar's short cuts to the shop.
class CoinManager : public Component {
 public:
  void ButtonShop_Gold() { PopupShopIAP::Show(ShopIAPState::gold); }
  void ButtonShop_Gem() { PopupShopIAP::Show(ShopIAPState::gem); }
  void ButtonShop_Energy() { PopupShopIAP::Show(ShopIAPState::item); }
};

}  // namespace astrion

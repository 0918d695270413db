/*
 * Declares the shop popup, whose tabs each pair a page with its button; a choice from either Show
 * or a button goes through UpdateUI.
 */
#pragma once

#include <array>

#include "core/ui/BasePopup.h"
#include "engine/gfx/Sprite.h"

namespace astrion {

class Image;
class ShopIAP_Base;

// The order matters: gold, item and gem index the shelves in ShopTabs.cpp as 0, 1 and 2.
enum class ShopIAPState { gold, item, gem, pack };

// The shop, with its four tabs.
class PopupShopIAP : public Popup<PopupShopIAP> {
 public:
  static void Show(ShopIAPState tab);

  void UpdateUI(ShopIAPState tab);
  void ButtonClose() { Dissmiss(); }
  void ButtonGoldShop() { UpdateUI(ShopIAPState::gold); }
  void ButtonGemShop() { UpdateUI(ShopIAPState::gem); }
  void ButtonItemShop() { UpdateUI(ShopIAPState::item); }
  void ButtonPackShop() { UpdateUI(ShopIAPState::pack); }

  struct Tab {
    Ref<ShopIAP_Base> page;
    Ref<Image> imgButton;
  };
  std::vector<Tab> tabs;
  Sprite sprButtonLight, sprButtonDark;
};

}  // namespace astrion

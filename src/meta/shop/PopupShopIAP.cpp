/*
 * Opens the shop at a given tab and switches tabs, lighting the chosen button and showing its
 * page.
 */
#include "meta/shop/PopupShopIAP.h"

#include "engine/ui/Image.h"
#include "meta/shop/ShopTabs.h"

namespace astrion {

void PopupShopIAP::Show(ShopIAPState tab) {
  Instance().UpdateUI(tab);
  Open();
}

void PopupShopIAP::UpdateUI(ShopIAPState tab) {
  for (const auto& [page, imgButton] : tabs) {
    const bool isChosen = page->shopIAPState == tab;
    imgButton->sprite = isChosen ? sprButtonLight : sprButtonDark;
    page->node.SetActive(isChosen);
    // Hidden pages are not refreshed; each is redrawn when its tab is chosen.
    if (isChosen) page->UpdateUI();
  }
}

}  // namespace astrion

/*
 * Fills the starter offer's cells from its table whenever the popup is set up.
 */
#include "meta/shop/PackPopups.h"

#include "core/tables/Data.h"

namespace astrion {

void PopupStarter::Init() {
  BasePopup::Init();
  ShowRewards(itemStarterPacks, Data::starterDatas);
}

}  // namespace astrion

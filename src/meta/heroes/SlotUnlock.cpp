/*
 * Sells a locked party slot: it asks through PopupBuy, takes the price, and only then opens the
 * slot and runs the caller's action.
 */
#include "meta/heroes/SlotUnlock.h"

#include "core/progress/DataManager.h"
#include "core/tables/Strings.h"
#include "meta/heroes/PopupBuy.h"
#include "meta/shop/Spend.h"

namespace astrion {

void OfferSlotUnlock(int slot, Action onUnlocked) {
  const Reward price{Data::unlockSlotHero_idProduct, Data::unlockSlotHero_Price.at(slot)};
  // Captures by value, because the popup runs this after the function has returned.
  const auto unlock = [=] {
    // The question closes before the payment is tried, so it is gone whichever way that ends.
    PopupBuy::Dissmiss();
    if (!SpendOrOfferShop(price, TYPE_GO_TO_SHOP::UNLOCK_SLOT, "unlock_slot")) return;
    DataManager::instance->UnlockSlotHero(slot);
    onUnlocked();
  };
  PopupBuy::Show(strContent::strUnlockSlot_UIHero, price.idProduct, price.number,
                 {DataManager::instance, unlock}, {DataManager::instance, PopupBuy::Dissmiss});
}

}  // namespace astrion

#pragma once

#include "core/ui/BasePopup.h"
#include "engine/ui/Label.h"
#include "meta/rewards/ItemReward.h"
#include "meta/shop/Offers.h"

namespace astrion {

// Shows one offer and its price. It grants nothing: that is for the opener's action.
template <class T>
class OfferPopup : public Popup<T> {
 public:
  static void Show(Action buy) {
    OfferPopup& popup = Popup<T>::Open();
    popup.buyCallBack = std::move(buy);
    popup.txtPrice->text = Offers::kPrice;
  }

  Ref<Label> txtPrice;

 protected:
  Action buyCallBack;
};

// Stays open until the opener's action closes it.
template <class T>
class StayingOffer : public OfferPopup<T> {
 public:
  void ButtonBuy() { this->buyCallBack(); }
  void ButtonClose() { T::Dissmiss(); }
};

// Closes itself before the opener's action runs.
template <class T>
class ClosingOffer : public OfferPopup<T> {
 public:
  void BtnBuyClick() {
    if (!this->buyCallBack) return;
    T::Dissmiss();
    this->buyCallBack();
  }
  void BtnCloseClick() { T::Dissmiss(); }
};

class PopupStarter : public StayingOffer<PopupStarter> {
 public:
  void Init() override;

  std::vector<Ref<ItemReward>> itemStarterPacks;
};

class PopupSuperAstrionPack : public StayingOffer<PopupSuperAstrionPack> {};
class PopupGravikPack : public ClosingOffer<PopupGravikPack> {};
class PopupUnlockFullHero : public ClosingOffer<PopupUnlockFullHero> {};

}  // namespace astrion

#pragma once

#include "core/ui/BasePopup.h"

namespace astrion {

class Image;
class Label;

// Which currency is short.
enum class QuestionState { gotoShopGold, gotoShopGem };
// What the player was trying to pay for.
enum class TYPE_GO_TO_SHOP {
  UPGRADE_HERO,
  SPIN,
  UNLOCK_SLOT,
  BUY_HERO,
  PLAY_ENDLESS,
  PLAY_TOWER,
  KEEP_LEVEL,
  NONE,
};

// Logs that the shop is being opened, and why.
void LogOpenShop(TYPE_GO_TO_SHOP reason);

// Asks whether to go to the shop. Its opener's actions close it; spenders use `SpendOrOfferShop`.
class PopupQuestion : public Popup<PopupQuestion> {
 public:
  static void Show(QuestionState questionState, Action yesCallBack, Action noCallBack, TYPE_GO_TO_SHOP type);

  void ButtonYes();
  void ButtonNo() { noCallBack(); }

  Ref<Label> txtContent;
  Ref<Image> imgCurrency;

 private:
  Action yesCallBack, noCallBack;
  TYPE_GO_TO_SHOP type = TYPE_GO_TO_SHOP::NONE;
};

}  // namespace astrion

#pragma once

#include "core/tables/Strings.h"
#include "core/ui/BasePopup.h"
#include "engine/ui/Label.h"

namespace astrion {

// Asks whether to buy stamina. It never closes itself: the answers do.
class PopupBuyStamina : public Popup<PopupBuyStamina> {
 public:
  static constexpr int kPoints = 3;  // in one purchase

  static void Show(Action yesCallBack, Action noCallBack) {
    PopupBuyStamina& popup = Open();
    popup.yesCallBack = std::move(yesCallBack);
    popup.noCallBack = std::move(noCallBack);
    popup.txtContent->text = strContent::strBuyStamina;
  }

  void ButtonYes() { yesCallBack(); }
  void ButtonNo() { noCallBack(); }

  Ref<Label> txtContent;

 private:
  Action yesCallBack, noCallBack;
};

}  // namespace astrion

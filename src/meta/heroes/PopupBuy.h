#pragma once

#include "core/ui/BasePopup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace astrion {

// Asks whether to pay a price. Neither answer closes it: that is for the actions to do.
class PopupBuy : public Popup<PopupBuy> {
 public:
  static void Show(std::string content, int idProduct, int price, Action yes, Action no);

  void ButtonYes() { yesCallBack(); }
  void ButtonNo() { noCallBack(); }

  Ref<Label> txtContent, txtPrice;
  Ref<Image> imgIcon;

 private:
  Action yesCallBack, noCallBack;
};

}  // namespace astrion

#pragma once

#include "core/ui/BasePopup.h"

namespace astrion {

class Label;
class UIButton;

// Offers a beaten party to stay on its floor of the tower, for gems or for a video.
class PopupKeepLevel : public Popup<PopupKeepLevel> {
 public:
  static void Show(Action actKeepLv, Action actClose);

  void ButtonKeepByGem();
  void ButtonKeepByVideo();
  void ButtonClose() { actClose(); }

  Ref<Label> txtGem;
  Ref<UIButton> btnGem;

 private:
  Action actKeepLv, actClose;
};

}  // namespace astrion

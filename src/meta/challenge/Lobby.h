#pragma once

#include "core/ui/BaseScreen.h"
#include "meta/shop/PopupQuestion.h"

namespace astrion {

class ItemAvatarEndlessMode;
class Label;
class UIButton;

// What the endless and tower lobbies share: the party, and three ways into a battle of which one is on
// offer at a time. The mode's own allowance comes first, then gems, then a video.
class Lobby : public BaseScreen {
 public:
  void ButtonBack();
  void ButtonEdit();
  void ButtonPlayByGem();
  void ButtonPlayByVideo();

  Ref<ItemAvatarEndlessMode> itemAvatarEndlessMode_Player;
  Ref<UIButton> btnPlay, btnPlayByGem, btnPlayByVideo;
  Ref<Label> txtPriceGem;

 protected:
  struct Mode {
    SceneState battle;
    UIHeroState heroScreenState;
    int priceGem;
    TYPE_GO_TO_SHOP shopReason;
    const char* gemUse;  // these two are for the analytics
    const char* videoUse;
  };

  explicit Lobby(const Mode& mode) : mode(mode) {}

  // Shows the plain play button, or else the gem or the video one, as the balance allows.
  void OfferPlay(bool fromAllowance);
  void LoadBattle();

 private:
  Mode mode;
};

}  // namespace astrion

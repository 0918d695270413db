#pragma once

#include "core/ui/BasePopup.h"
#include "meta/story/ItemAvatarFighting.h"

namespace astrion {

// The party and the chosen level's opponents, face to face. Only closing it takes it away.
class PopupFighting : public Popup<PopupFighting> {
 public:
  static void Show(Action fight, Action video);
  static void Dismiss();

  void Init() override;
  void UpdateUI();

  void ButtonFight();
  void ButtonVideo();
  void ButtonClose() { Dismiss(); }

  Ref<Label> txtLevel;
  Ref<ItemAvatarFighting> itemAvatarFighting_Players, itemAvatarFighting_Enemies;
  Ref<Node> objButtonFight;

 private:
  Action fightCallBack, videoCallBack;
};

}  // namespace astrion

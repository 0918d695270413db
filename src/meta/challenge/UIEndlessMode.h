#pragma once

#include "meta/challenge/Lobby.h"

namespace astrion {

class Skeleton;

// The endless mode's lobby. Its allowance is the day's tickets.
class UIEndlessMode : public Lobby {
 public:
  UIEndlessMode();

  void Init() override;

  void ButtonInfo();
  void ButtonPlay();
  // Trades a video and a ticket for the damage buff. It does not start the battle.
  void ButtonWatchVideoToFight();

  Ref<ItemAvatarEndlessMode> itemAvatarEndlessMode_Enemy;
  Ref<Skeleton> leader;
  Ref<Label> txtTimesPlayEndlessMode;
  Ref<UIButton> btnBuffPower;

 private:
  void UpdateUI();
  void UpdateUI_Buttons();
  void PowerUp();
};

}  // namespace astrion

#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Jobs.h"
#include "meta/rewards/DailyGift.h"

namespace astrion {

class Image;
class Label;
class PopupDailyGift;
class Skeleton;

// One day of the gift ladder.
class ItemDailyGift : public Component {
 public:
  void Init(PopupDailyGift& popup, int row);
  void ButtonClaim();

  int id = 0;  // its row
  Ref<Label> txtDay, txtValue;
  Ref<Image> imgIcon, imgBG;
  Ref<Node> objClaim, highlight;
  // Behind and over the prize of a day that has been claimed.
  Ref<Node> objBGClaimed, objBGDark;
  // Where the amount stands: at the foot, unless the claim button or a hero's name is there.
  Ref<Node> valueAtFoot, valueOnButton, valueByHero;

  // Only on the days that may bring a hero.
  Ref<Node> objHero, objPowerup, power_up;
  Ref<Skeleton> skeleton;
  Ref<Label> txtHeroName;

 private:
  bool IsClaimable() const;
  void UpdateUI();
  void ShowHero(int idHero);
  Routine PowerUp();
  void AfterClaim();

  Ref<PopupDailyGift> _PopupDailyGift;
  DailyGift gift;
  Job poweringUp;
};

}  // namespace astrion

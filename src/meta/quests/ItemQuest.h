#pragma once

#include <array>

#include "core/tables/Reward.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"

namespace astrion {

class Image;
class Label;
class PopupQuest;
class UIButton;

// A row of the quest popup: the present tier of one daily quest or achievement.
class ItemQuest : public Component {
 public:
  // Also moves the row: to the top of its list when it can be claimed, to the bottom when it is finished.
  void Init(PopupQuest& popup, int row);
  void ButtonClaim();
  void ButtonGo();

  int id = 0;
  Ref<Label> txtName, txtDes, txtTimes, txtNumReward;
  Ref<Image> imgIconProduct, imgProgress;
  Ref<Node> objClaim, objReceived, objGo;
  Ref<UIButton> btnGo;
  Ref<Image> imgIcon;
  std::array<Sprite, 2> spriteList;  // for `imgIcon`: open, received

 private:
  struct Tier;

  void UpdateUI_DailyQuest();
  void UpdateUI_Achievement();
  void Show(const Tier& tier);

  Ref<PopupQuest> _PopupQuest;
  Reward reward;  // as shown: one achievement draws its prize afresh each time it is asked
};

}  // namespace astrion

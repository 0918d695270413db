#pragma once

#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"

namespace astrion {

class Image;
class Label;
class UITowerMode;

// One floor of the tower.
class ItemTowerMode : public Component {
 public:
  void Init(UITowerMode& lobby, int index);
  void UpdateUI();

  void ButtonClick();

  int id = 0;  // the floor, less one
  Ref<Label> txtLevel, txtFlag;
  Ref<Node> objConquered, objAvailable, objCannotProceed;
  Ref<Node> objOutline, objFlag;
  Ref<Image> imgBG;
  Sprite sprConquered, sprAvailable, sprCannotProceed;

 private:
  Ref<UITowerMode> uITowerMode;
};

}  // namespace astrion

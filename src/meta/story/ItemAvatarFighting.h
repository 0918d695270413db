#pragma once

#include "engine/base/Signal.h"
#include "meta/story/AvatarStrip.h"

namespace astrion {

class ItemSelectHero;
class UISelectHero;

// The party, or the opponents of the chosen story level. Given a team screen, it is that screen's party bar.
class ItemAvatarFighting : public AvatarStrip {
 public:
  void UpdateHero();
  void UpdateSelect() { OnSelect.Emit(); }

  void OnEnable() override;
  void OnDisable() override;

  Ref<UISelectHero> uiSelectHero;
  std::vector<Ref<ItemSelectHero>> itemList;
  Signal<> OnSelect;  // a slot's icon has been tapped

 private:
  void ShowOpponent(int cell) override;
};

// One slot of the party bar.
class ItemSelectHero : public Component {
 public:
  // Draws slot `i`, and adds the table's figures for its hero to the sums.
  void LoadData(int i, int idHero, int& damage, int& hp, int& mp);
  void OnSelectHero();
  void OnClick();

  void OnEnable() override;
  void OnDisable() override;

  Ref<Label> txtID;
  Ref<Image> imgIcon;
  Ref<Node> objLock, objSelect;
  Ref<Node> objVacant;  // stands in for a hero
  Ref<ItemAvatarFighting> item;
  int id = 0;

 private:
  bool isLock = false;
};

}  // namespace astrion

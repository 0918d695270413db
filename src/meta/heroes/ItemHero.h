#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace astrion {

class UIHero;
class UISelectHero;

// One cell of the hero list, on the hero screen or on the team screen.
class ItemHero : public Component {
 public:
  void Init(UIHero& screen, int idHero);
  void Init(UISelectHero& screen, int idHero);
  void UpdateUI();
  void UpdateUI_OutLine(int idHero);
  void ScrollIntoView();

  void ButtonClick();
  void ButtonClickInUiSelectHero();

  Ref<Label> txtName, txtLevel;
  Ref<Image> imgAvatar;
  Ref<Node> objSelected, objLockDark;
  int id = 0;

 private:
  void Show(int idHero, int idHeroSelected);
  bool IsOwned() const;

  Ref<UIHero> _UIHero;
  Ref<UISelectHero> _UISelectHero;
};

}  // namespace astrion

#pragma once

#include "core/ui/BaseScreen.h"

namespace astrion {

// The choice between the endless mode and the tower.
class UIChallenge : public BaseScreen {
 public:
  void Init() override;

  void ButtonEndless();
  void ButtonTower();
  void BtnBackClick();

  Ref<Node> objButtonEndless, objButtonTower;
};

}  // namespace astrion

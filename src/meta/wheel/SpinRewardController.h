#pragma once

#include "engine/scene/Component.h"

namespace astrion {

class PopupSpin;
class SpinController;

// Starts a spin, and shows the ways of paying for one that are open.
class SpinRewardController : public Component {
 public:
  void StartSpin();
  void UpdateButton();

  Ref<PopupSpin> _PopupSpin;
  Ref<SpinController> spin;
  // Each holds its button, whose own scale answers the finger.
  Ref<Node> freeSpinButton, videoSpinButton, goldSpinButton;
  float durationScaleButton = 0.2f;

 private:
  void ShowButton(Node& holder, bool isShown) const;
};

}  // namespace astrion

#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace astrion {

class Label;

enum class NotifiState {
  notUnselectHeroWhenOnly1Hero,
  youMustUnlockSlotP2,
  infoEndlessMode,
  notEnoughPurify,
  notEnoughLvUnlockModeChallenge,  // takes the level as its parameter
};

// The scene's one-line notice, which pops in and out by itself.
class NotifiManager : public Component {
 public:
  static inline Ref<NotifiManager> instance;

  void Awake() override;
  // Dropped while another notice is on screen.
  void ShowNotifi(NotifiState notifiState, int param = 0);

  Ref<Node> objNotifi;
  Ref<Label> txtNotifi;

 private:
  Routine HideLater();

  bool isShow = false;
};

}  // namespace astrion

#pragma once

#include <optional>

#include "battle/match/Party.h"
#include "core/rules/HeroType.h"
#include "engine/scene/Node.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

namespace astrion {

class Image;
class Label;

// One side's status panel. A bar's horizontal scale is the share that it shows.
class HeroGameUI : public Component {
 public:
  // A small portrait of a fighter who is not in the arena.
  struct Seat {
    Ref<Node> objBGAvatar, objDead;
    Ref<Image> imgAvatarHeroWaiting;
  };

  void UpdateHPBarValue(float fraction);
  void UpdateManaBarValue(float fraction);
  // The first fighter still standing gets the large portrait, and the others the seats, in party order.
  void UpdateAvatars(HeroType side, const Party& party);
  // For tuning: after a second, lists both fighters' figures on the screen.
  Routine ShowUITest();

  Ref<Image> imgHpBar, imgManaBar;
  Ref<Image> imgHpFake;  // lingers behind the health bar, to show what was just lost
  Ref<Image> imgAvatarHeroPlaying;
  Ref<Label> txtName;
  std::array<Seat, 2> seats;
  Ref<Label> txtTestP, txtTestE;  // hidden until `ShowUITest`
  // The product to show whatever the party is, for a fight with a cast of its own.
  std::optional<int> fixedProduct;

 private:
  void RunValueHPBar(float value);
  void RunValueManBar(float value);
  void SlideBar(Tween& tween, const Image& bar, float fraction, void (HeroGameUI::*run)(float));

  Tween tweenRunHPBar, tweenRunManaBar, tweenGhost;
  int playing = 0;  // the slot in the large portrait
};

}  // namespace astrion

#pragma once

#include "engine/scene/Component.h"
#include "services/Ads.h"

namespace astrion {

class Image;
class Label;

// A full-screen ad of the local provider. The game is held from its showing until it closes.
class AdOverlay : public Component {
 public:
  void Update() override;
  void ButtonClose();

  AdEvents events;
  float length = 0;        // seconds
  bool hasReward = false;  // for watching that long
  bool closesItself = false;

  // A video's only.
  Ref<Image> imgProgress;
  Ref<Label> txtSecondsLeft;
  Ref<Node> objPlaying, objEarned;

 private:
  void ShowProgress(float watched);

  int framesWatched = 0;
  int secondsShown = -1;
};

}  // namespace astrion

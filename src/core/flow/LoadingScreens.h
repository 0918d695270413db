#pragma once

#include "engine/scene/Scenes.h"
#include "engine/time/Routine.h"

namespace astrion {

class Image;
class Label;

// A panel that runs a bar while the next scene waits behind its gate.
class LoadingPanel : public Component {
 public:
  Ref<Image> imgLoadingBar;

 protected:
  void RunBar(float seconds);

  SceneLoad async;
};

// The first thing the player sees.
class FirstLoading : public LoadingPanel {
 public:
  void Start() override;
  void BtnStartClick();

  Ref<Node> objLoading;
  Ref<Node> btnStart;

 private:
  Routine Load();
};

// Stands between any two later scenes.
class GameLoading : public LoadingPanel {
 public:
  void Start() override;

  Ref<Label> txtTip;

 private:
  Routine Load();
};

}  // namespace astrion

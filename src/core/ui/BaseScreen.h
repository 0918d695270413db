#pragma once

#include <optional>

#include "core/flow/Flow.h"
#include "engine/scene/Component.h"

namespace astrion {

// What a screen is opened with. Only the hero screen takes any.
struct ScreenParams {
  UIHeroState state = UIHeroState::none;
  int index = 0;  // a hero id or a party slot, as the state says
};

// A full-screen panel of the main scene. One of the two `Init`s runs each time it is shown.
class BaseScreen : public Component {
 public:
  virtual void Init();
  virtual void Init(const ScreenParams& para);

  bool isShowBanner = false;
};

}  // namespace astrion

#pragma once

#include <map>

#include "core/ui/BGTransitionScreen.h"
#include "core/ui/BaseManager.h"
#include "core/ui/BaseScreen.h"

namespace astrion {

// Shows the main scene's screens, one at a time, making each from "Screens/<name>" when first asked for.
class ScreenManager : public BaseManager {
 public:
  static inline Ref<ScreenManager> instance;

  void Awake() override;
  void Start() override;

  // The new screen is active and initialised at once, beneath the old one, which goes when the layer is
  // opaque.
  void ShowScreen(std::string_view screenName, TransitionState transitionState = TransitionState::none,
                  const std::optional<ScreenParams>& paras = {});

  Ref<Node> CurrentScreen;
  Ref<BGTransitionScreen> bGTransitionScreen;

 private:
  void HideScreens();

  std::map<std::string, Ref<Node>> PanelList;
  std::vector<Ref<Node>> lstHidingScreen;
};

}  // namespace astrion

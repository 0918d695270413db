/*
 * Screens are kept by name and reused. A change lists the active screens to hide, starts the
 * transition with a callback that hides them, then activates and initialises the new screen
 * underneath.
 */
#include "core/ui/ScreenManager.h"

#include "core/flow/Controller.h"
#include "engine/scene/Template.h"

namespace astrion {

void ScreenManager::Awake() {
  BaseManager::Awake();
  if (!instance) {
    instance = this;
    return;
  }
  SetEnabled(false);
  Destroy();
}

void ScreenManager::Start() {
  if (Controller::instance->isShowMenu) {
    ShowScreen(StrScreen::uiMainMenu);
  } else {
    ShowScreen(StrScreen::uiHero, TransitionState::none, ScreenParams{UIHeroState::none});
  }
}

void ScreenManager::ShowScreen(std::string_view screenName, TransitionState transitionState,
                               const std::optional<ScreenParams>& paras) {
  const std::string name(screenName);
  if (!PanelList[name]) PanelList[name] = Template::Load("Screens/" + name).Instantiate(*Group);
  Node& screen = *PanelList[name];

  // A call during a transition rebuilds the list, so a screen that is asked for again is no longer
  // due to be hidden.
  lstHidingScreen.clear();
  for (Node* other : Group->Children()) {
    if (other != &screen && other->IsActive()) lstHidingScreen.emplace_back(other);
  }
  CurrentScreen = screen;
  screen.SetAsFirstSibling();

  if (lstHidingScreen.empty()) {
    bGTransitionScreen->ShowFirstScreen();
  } else {
    // The old screen goes to the front, to cover the new one until the callback comes.
    lstHidingScreen.back()->SetAsLastSibling();
    bGTransitionScreen->ShowScreen({this, [this] { HideScreens(); }}, transitionState);
  }

  screen.SetActive(true);
  if (auto* panel = screen.Get<BaseScreen>()) paras ? panel->Init(*paras) : panel->Init();
}

void ScreenManager::HideScreens() {
  // The list is emptied before the loop, so a hook that asks for another screen cannot alter what
  // is being walked.
  for (const Ref<Node>& screen : std::exchange(lstHidingScreen, {})) screen->SetActive(false);
}

}  // namespace astrion

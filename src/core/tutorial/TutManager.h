#pragma once

#include "core/progress/Records.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/time/Jobs.h"

namespace astrion {

class BGBlackTut;
class BGButtonTut;
class TutSpotlight;
struct TutStep;

// The guided tutorial. It never acts by itself: whoever a stage concerns calls `UpdateTut` at the right
// moment, with the object that the player is to use next.
class TutManager : public Component {
 public:
  static inline Ref<TutManager> instance;

  void Awake() override { instance = this; }

  static bool CheckIsTut(TutState stage);
  // If that stage is on, takes its next step, with the hand on the control if there is one, and is true.
  static bool Teach(TutState stage, Node* control = nullptr);
  static bool IsTut() { return !CheckIsTut(TutState::outTut); }

  // Performs the stage's next step.
  void UpdateTut(Node* obj = nullptr, bool showHand = false);
  // Ends the fight stage at once.
  void SkipTut();
  void HideAllTut();
  void ButtonTapToContinue();

  Signal<TutState> actTutState;  // the player tapped to continue

  Ref<BGBlackTut> _BGBlackTut;
  Ref<BGButtonTut> _BGButtonTut;
  Ref<TutSpotlight> spotlight;

 private:
  void Act(const TutStep& step, Node* obj, bool showHand);
  void MoveOn(const TutStep& step);
  void Present(const TutStep& step, Node* obj, bool showHand);
  Routine ShowPanelBlack(Action shown, const char* hint);
  void AskForRating();

  Job presenting;
};

}  // namespace astrion

/*
 * Plays the tutorial as a cursor over step tables. `UpdateTut` takes the step at `curTut` of the
 * current stage, `Act` performs it, and `MoveOn` then records or switches the stage. Steps that
 * show something go through `Present`, which waits, fades in the dark panel and lifts the object
 * once the fade is done. The stage and the cursor live in `DataManager`'s `tutData`, so that
 * object has to exist before any call here.
 */
#include "core/tutorial/TutManager.h"

#include "core/glue/Config.h"
#include "core/popups/PopupRating.h"
#include "core/progress/DataManager.h"
#include "core/tutorial/TutPanels.h"
#include "core/tutorial/TutSpotlight.h"
#include "core/tutorial/TutSteps.h"
#include "core/ui/ScreenManager.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Control.h"

namespace astrion {
namespace {

// Seconds between clearing the last step and fading in the next.
constexpr float kPauseBeforeStep = 0.2f;

DataManager& Progress() { return *DataManager::instance; }
void NextSaveStateTut(TutState stage) { Progress().ChangeSaveTutState(stage); }
void NextCurStateTut() { Progress().ChangeCurTutState(); }

void ShowMainMenu() {
  if (ScreenManager::instance) ScreenManager::instance->ShowScreen(StrScreen::uiMainMenu);
}

// By name, since the menu stands on a higher floor.
Node* FindCampaignButton() {
  // Null when there is no screen manager, or when the current screen has no such button.
  // `UpdateTut` accepts that, and the step then lifts nothing.
  if (!ScreenManager::instance) return nullptr;
  for (const Button* button : ScreenManager::instance->CurrentScreen->GetAllInChildren<Button>()) {
    if (button->Name() == "UIMainMenu.ButtonCampain") return &button->node;
  }
  return nullptr;
}

}  // namespace

bool TutManager::CheckIsTut(TutState stage) { return Progress().tutData.curState == stage; }

// The stage is tested before `instance` is used. Callers can try several stages in turn and stop
// at the first that returns true.
bool TutManager::Teach(TutState stage, Node* control) {
  if (!CheckIsTut(stage)) return false;
  instance->UpdateTut(control, control != nullptr);
  return true;
}

void TutManager::UpdateTut(Node* obj, bool showHand) {
  if (!IsTut()) return HideAllTut();
  Struct_Json::TutData& record = Progress().tutData;
  const auto steps = StepsOf(record.curState);
  // A stage that has run out of steps, or has none, leaves everything as it is. With five steps,
  // cursors 0 to 4 are played and 5 returns here.
  if (record.curTut < 0 || record.curTut >= std::ssize(steps)) return;

  // The cursor moves on before the step is performed, because showing the menu can call
  // `UpdateTut` again from within `Act`. That inner call must find the next step, not repeat this
  // one. The reference stays good through it, since the tables are static.
  const TutStep& step = steps[record.curTut++];
  Act(step, obj, showHand);
  MoveOn(step);
}

void TutManager::Act(const TutStep& step, Node* obj, bool showHand) {
  using enum TutStep::Act;
  switch (step.act) {
    case nothing: return;
    case menu: _BGBlackTut->SetActive(true); return ShowMainMenu();
    case openMenu: return ShowMainMenu();
    // Stores the first-fight mark, then is presented like a plain `present`, without waiting for a
    // tap.
    case presentAfterFirstFight:
      _BGBlackTut->SetActive(true);
      Prefs::SetInt(Config::TUT_FIRST, 1);
      [[fallthrough]];
    case present:
    case presentAndTap: return Present(step, obj, showHand);
    case hide: return HideAllTut();
    case askForRating: return AskForRating();
  }
}

void TutManager::MoveOn(const TutStep& step) {
  using enum TutStep::Then;
  // Saving comes first, so that the stage to come is on record when the switch below is made.
  if (step.save) NextSaveStateTut(*step.save);
  if (step.then == stay) return;
  NextCurStateTut();
  if (step.then == switchStage) return;
  // Performs the first step of the new stage within the same call. If the new stage is `outTut`,
  // this hides the tutorial instead.
  UpdateTut();
  if (step.then != finish) return;
  // For `finish`, the new stage gets just that one call before the tutorial is closed and
  // everything is hidden.
  Progress().ChangeCurTutState(TutState::outTut);
  NextSaveStateTut(TutState::outTut);
  HideAllTut();
}

void TutManager::Present(const TutStep& step, Node* obj, bool showHand) {
  const bool waitsForTap = step.act == TutStep::Act::presentAndTap;
  // What the last step lifted is put back and its hint cleared before the pause, so that nothing
  // of it shows while the new one is on its way.
  spotlight->RemoveCanvas();
  _BGBlackTut->SetMinAlphaColorAndHideContent();
  // A step that waits for a tap keeps its button, but deaf until the fade is over. Other steps
  // take it away, so that the player has to use the lifted object.
  waitsForTap ? _BGButtonTut->DisableButton() : _BGButtonTut->Hide();

  const Action shown{this, [this, waitsForTap, object = Ref<Node>(obj), showHand] {
                       if (waitsForTap) _BGButtonTut->EnableButton();
                       spotlight->AddCanvas(object, showHand);
                     }};
  // Otherwise an earlier step still in its pause would show its own hint over this one.
  presenting.Stop();
  presenting = StartRoutine(this, ShowPanelBlack(shown, step.hint));
}

// The action is taken by value because the routine outlives the call that started it. The hint can
// stay a bare pointer, as it points to a literal in the step tables.
Routine TutManager::ShowPanelBlack(Action shown, const char* hint) {
  co_await RealSeconds(kPauseBeforeStep);
  _BGBlackTut->Show(shown, hint);
}

// The follow-up tests for `tut_2_Campain`, while this step belongs to `tut_rating`. It does its
// work only if it runs after `MoveOn` has switched the stage, that is, after this function has
// returned.
void TutManager::AskForRating() {
  HideAllTut();
  const auto goOn = [this] {
    if (CheckIsTut(TutState::tut_2_Campain)) UpdateTut(FindCampaignButton(), true);
  };
  PopupRating::Show(PopupRating::GoToStore("tutorial", 3), {this, goOn});
}

// Leaves the same record as the closing step of the fight stage: `tut_4_UpgradeHero` saved and
// switched to. Nothing of that stage is shown until somebody calls `UpdateTut`.
void TutManager::SkipTut() {
  HideAllTut();
  NextSaveStateTut(TutState::tut_4_UpgradeHero);
  NextCurStateTut();
}

void TutManager::HideAllTut() {
  presenting.Stop();  // or a step still on its way in would bring the panel back
  // This also kills a fade in progress, whose end would lift the object again.
  _BGBlackTut->SetActive(false);
  _BGButtonTut->Hide();
  spotlight->RemoveCanvas();
}

// A tap does not advance the tutorial by itself. Whoever listens to the signal has to ask for the
// next step.
void TutManager::ButtonTapToContinue() { actTutState.Emit(Progress().tutData.curState); }

}  // namespace astrion

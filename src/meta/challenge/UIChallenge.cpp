/*
 * Sends the three buttons of the mode choice through one helper, which takes the banner down
 * before it changes the screen, and tries the lessons for newly unlocked modes on opening.
 */
#include "meta/challenge/UIChallenge.h"

#include "core/glue/AdsManager.h"
#include "core/progress/Records.h"
#include "core/tutorial/TutManager.h"
#include "core/ui/ScreenManager.h"

namespace astrion {
namespace {

void LeaveFor(std::string_view screen) {
  AdsManager::Instance->DestroyBanner();
  ScreenManager::instance->ShowScreen(screen);
}

}  // namespace

void UIChallenge::Init() {
  BaseScreen::Init();
  // One lesson at a time: the tower's is tried only if the endless mode's did not start.
  if (TutManager::Teach(TutState::tut_7_UnlockEndless, objButtonEndless)) return;
  TutManager::Teach(TutState::tut_8_UnlockTower, objButtonTower);
}

void UIChallenge::ButtonEndless() { LeaveFor(StrScreen::uiEndlessMode); }

void UIChallenge::ButtonTower() { LeaveFor(StrScreen::uiTowerMode); }

void UIChallenge::BtnBackClick() { LeaveFor(StrScreen::uiMainMenu); }

}  // namespace astrion

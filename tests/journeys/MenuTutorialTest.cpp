/*
 * Plays the menu part of the tutorial from the hero upgrade to its end, checking before each tap
 * that the expected control is the sole reachable one.
 */
#include "support/GameTest.h"
#include "support/Save.h"

namespace astrion {
namespace {

using MenuTutorial = GameTest;

std::vector<std::string> UsableControls() {
  std::vector<std::string> names;
  for (const auto& control : View::Now().controls) {
    if (control.reachable) names.push_back(control.name);
  }
  return names;
}

TEST_F(MenuTutorial, LeadsThroughAnUpgradeAndASpinWithOneControlUsableAtATime) {
  Start(Save().Tutorial(TutState::tut_4_UpgradeHero));
  for (const std::string control :
       {"UIMainMenu.ButtonHero", "UIHero.ButtonUpgrade_Gold", "UIHero.ButtonBack", "UIMainMenu.ButtonSpin",
        "PopupSpin.ButtonFreeSpin", "PopupReward.ButtonClaim", "PopupSpin.ButtonClose"}) {
    WaitUntil([&] { return CanTap(control); });
    Step(1);
    // The whole list is compared, so a second reachable control fails the test as surely as a
    // missing one.
    EXPECT_EQ(UsableControls(), std::vector{control});
    Tap(control);
  }
  EXPECT_EQ(Saved().tutorial.curState, TutState::outTut);
  Step(2);
  EXPECT_TRUE(CanTap("UIMainMenu.ButtonCampain"));
}

}  // namespace
}  // namespace astrion

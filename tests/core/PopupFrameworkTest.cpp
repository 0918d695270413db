/*
 * Drives popups, screen switches and the loading screens through the running game, with taps as a
 * player would make them. The framework tests register two popups and a screen of their own, so no
 * real dialog's content gets in the way. They step into the middle of an animation and check who
 * takes a tap at that moment. The loading tests boot with different saves and window sizes and
 * follow the path to the first scene.
 */
#include "core/flow/Controller.h"
#include "core/ui/BasePopup.h"
#include "core/ui/ScreenManager.h"
#include "engine/time/Time.h"
#include "support/GameTest.h"
#include "support/Save.h"
#include "templates/kit/Kit.h"
#include "templates/kit/Register.h"

namespace astrion {
namespace {

// A popup is opened and closed through its type, so the number makes two separate popups out of
// one class.
template <int N>
struct Counting : Popup<Counting<N>> {
  static Counting& Show() { return Counting::Open(); }
  void Press() { ++presses; }
  int presses = 0;
};

struct Blank : BaseScreen {
  void Leave() {}
};

struct Framework : GameTest {
  template <int N>
  static void BuildCounting(Node& root, Counting<N>& popup) {
    popup.AddMask = N == 1;
    kit::Tappable(kit::Dialog(root, popup, "", {700, 400}), HANDLER(popup, Press), {.w = 200, .h = 200});
    // The dialogs are 700 wide, so centres at -400 and 400 keep a gap of 100 between them. Neither
    // covers the other's button, and a tap that fails does so for another reason.
    popup.bgScale->position.x = N == 1 ? -400 : 400;
  }

  void SetUp() override {
    Start(Save().PastTutorial().GiftClaimedToday());
    kit::RegisterPopup(BuildCounting<1>);
    kit::RegisterPopup(BuildCounting<2>);
    // The plus turns the lambda into a plain function pointer, the same kind of argument as the
    // two builders above.
    kit::RegisterScreen(+[](Node& root, Blank& screen) {
      kit::Tappable(root, HANDLER(screen, Leave), {.w = 200, .h = 200});
    });
  }
};

TEST_F(Framework, ShowingAPopupCancelsItsRunningHide) {
  // Popups have to open and close while the game is paused, so the whole test runs with time at a
  // standstill.
  Time::SetScale(0);
  const Counting<1>& first = Counting<1>::Show();
  Step(0.5);
  Counting<1>::Dissmiss();
  // Lands in the middle of the hide. Show must hand back the same popup, and the full second
  // afterwards would reveal a hide that went on regardless.
  Step(0.1);
  EXPECT_EQ(&Counting<1>::Show(), &first);
  Step(1);
  Tap("Counting<1>.Press");
  EXPECT_EQ(first.presses, 1);
}

TEST_F(Framework, APopupOnItsWayOutTakesNoTapEvenWhenAnotherOpens) {
  Counting<1>::Show();
  Step(0.5);
  Counting<1>::Dissmiss();
  // Opening the second popup must not give the closing one its touches back.
  Counting<2>::Show();
  Step(0.05);
  EXPECT_FALSE(CanTap("Counting<1>.Press"));
  EXPECT_TRUE(CanTap("Counting<2>.Press"));
}

TEST_F(Framework, APopupThatDestroysItselfIsMadeAgain) {
  const Ref<Counting<1>> first = Counting<1>::Show();
  first->HideIsDestroy = true;
  Counting<1>::Dissmiss();
  Step(0.5);
  // The Ref turns empty once its popup is destroyed. The next Show has to build a new one and not
  // reach for the old.
  EXPECT_FALSE(first);
  Counting<1>::Show();
  Counting<1>::Dissmiss();
}

TEST_F(Framework, AScreenSwitchBlocksTouchesUntilTheOldScreenIsHidden) {
  const Node& menu = *ScreenManager::instance->CurrentScreen;
  ScreenManager::instance->ShowScreen("Blank");
  // After 0.6 seconds the old screen is still in view, and the new one must not take taps yet. By
  // 0.8 seconds both have changed over.
  Step(0.6);
  EXPECT_TRUE(menu.IsActive());
  EXPECT_FALSE(CanTap("Blank.Leave"));
  Step(0.2);
  EXPECT_FALSE(menu.IsActive());
  EXPECT_TRUE(CanTap("Blank.Leave"));

  ScreenManager::instance->ShowScreen(StrScreen::uiMainMenu, TransitionState::curScreenSetBlackColor);
  // There is no step before this check: with this transition the old screen's button is gone at
  // once.
  EXPECT_EQ(Look().FindControl("Blank.Leave"), nullptr);
}

using Loading = GameTest;

TEST_F(Loading, OnlyAFreshPlayerStartsInTheTutorialFight) {
  // An empty save leads into the fight. One mark from the tutorial, or a save from later on, leads
  // to the main scene.
  const std::pair<Prefs::Values, std::string> cases[] = {{{}, StrScene::firstTut},
                                                         {{{"tut_first", 1}}, StrScene::main},
                                                         {Save().PastTutorial(), StrScene::main}};
  for (const auto& [save, scene] : cases) {
    Boot(save);
    Step(7.9);
    EXPECT_FALSE(CanTap("FirstLoading.BtnStartClick"));
    Tap("FirstLoading.BtnStartClick");
    EXPECT_EQ(Look().scene, scene);
  }
}

TEST_F(Loading, BothScreensFitEveryWindowAndLeadOn) {
  for (const Vec2& size : kWindowSizes) {
    settings.size = size;
    Boot(Save().PastTutorial());
    Step(8.1);
    ExpectSoundLayout();
    Tap("FirstLoading.BtnStartClick");
    Controller::instance->LoadScene(SceneState::main, ScreenState::none);
    // The loading scene lasts three seconds: it is still there after 2.9 and has given way after
    // 3.1.
    Step(2.9);
    EXPECT_EQ(Look().scene, StrScene::gameLoading);
    ExpectSoundLayout();
    Step(0.2);
    EXPECT_EQ(Look().scene, StrScene::main);
  }
}

}  // namespace
}  // namespace astrion

/*
 * Runs the tutorial's steps on a bare screen with two buttons, and checks which button can be
 * tapped, what text shows and which stage is saved. Begin boots a save at a given stage and builds
 * the buttons anew; UpdateTut then points a step at one of them, which leaves the other out of
 * reach until the stage is over.
 */
#include "core/progress/DataManager.h"
#include "core/tutorial/TutManager.h"
#include "core/tutorial/TutorialPopup.h"
#include "core/ui/Layers.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"
#include "support/Save.h"
#include "templates/kit/Kit.h"
#include "templates/scenes/SceneParts.h"

namespace astrion {
namespace {

using enum TutState;

constexpr char kContinue[] = "TutManager.ButtonTapToContinue";

// The step machine alone, on the first loading screen, with a button in each lower corner to point at.
class TutorialSteps : public GameTest {
 protected:
  // Press does nothing: the tests only ask whether a tap would reach the button, by the names
  // "Corners.Press#0" on the left and "Corners.Press#1" on the right.
  struct Corners : Component {
    void Press(int /*corner*/) {}
  };

  void Begin(TutState stage, int step = 0) {
    Boot(Save().Tutorial(stage, step));
    Node& layer = AddLayer(Scenes::Root(), Layers::kScreens);
    auto& corners = layer.Add<Corners>();
    left = kit::Tappable(layer, HANDLER_N(corners, Press, 0), {90, 90, 150, 150, kit::kBottomLeft}).node;
    right = kit::Tappable(layer, HANDLER_N(corners, Press, 1), {-90, 90, 150, 150, kit::kBottomRight}).node;
  }

  static TutManager& Tutorial() { return *TutManager::instance; }
  static std::pair<bool, bool> Usable() { return {CanTap("Corners.Press#0"), CanTap("Corners.Press#1")}; }

  Ref<Node> left, right;
};

TEST_F(TutorialSteps, TheFightsHintsFollowTapByTapEachBesideItsControl) {
  for (const Vec2& size : kWindowSizes) {
    settings.size = size;
    Begin(tut_3_GamePlay);
    int hint = 0;
    // Even hints point at the right button and odd ones at the left. Each change of step calls
    // this again through the subscription; the first hint needs the direct call below.
    const auto next = [&](TutState) { Tutorial().UpdateTut(hint % 2 ? left : right, true); };
    Tutorial().actTutState.Subscribe(*driver, next);
    next(tut_3_GamePlay);

    while (hint < 8) {
      Step(0.6);
      EXPECT_FALSE(CanTap(kContinue));
      Step(0.2);
      EXPECT_EQ(Usable(), std::pair(hint % 2 == 1, hint % 2 == 0));
      for (const auto& [text, rect, overflows] : Look().labels) {
        EXPECT_FALSE(overflows) << text;
        // Clipping a label to the window must change nothing, which holds only if it lies wholly
        // inside.
        EXPECT_EQ(rect.Intersect({{}, size}), rect) << text;
      }
      EXPECT_EQ(Look().HasText("Use to energy recovery"), hint == 7);
      EXPECT_EQ(Saved().tutorial.curState, tut_3_GamePlay);
      // Raised before the tap, because the tap moves the tutorial on and next then picks its
      // button from the new value.
      ++hint;
      driver->Tap(kContinue);
    }
    EXPECT_EQ(Usable(), std::pair(true, true));
    EXPECT_EQ(Saved().tutorial.curState, tut_4_UpgradeHero);
    EXPECT_EQ(Saved().tutorial.curTut, 0);
  }
}

TEST_F(TutorialSteps, EachStageHandsOverToTheNext) {
  // Each case gives a stage, the number of UpdateTut calls that finish it and the stage saved
  // then. The daily gift is still saved before its fifth call and gives way to tut_2_Campain after
  // it.
  const std::tuple<TutState, int, TutState> cases[] = {
      {tut_1_DailyGift, 5, tut_2_Campain},   {tut_2_Campain, 4, tut_4_UpgradeHero},
      {tut_4_UpgradeHero, 5, tut_5_TutSpin}, {tut_5_TutSpin, 7, outTut},
      {tut_6_TutCampain, 3, outTut},         {tut_7_UnlockEndless, 5, outTut},
      {tut_8_UnlockTower, 5, outTut}};
  for (const auto& [stage, steps, next] : cases) {
    SCOPED_TRACE(static_cast<int>(stage));
    Begin(stage);
    for (int step = 0; step < steps; ++step) {
      EXPECT_EQ(Saved().tutorial.curState, stage);
      Tutorial().UpdateTut(left, true);
    }
    EXPECT_EQ(Saved().tutorial.curState, next);
    Step(1);
    if (next == outTut) {
      EXPECT_EQ(Usable(), std::pair(true, true));
    }
  }
}

TEST_F(TutorialSteps, AStepThatIsOvertakenLiftsNothingAndOneWhoseObjectGoesBreaksNothing) {
  Begin(tut_4_UpgradeHero, 1);
  Tutorial().UpdateTut(left, true);
  Step(0.4);
  // Comes 0.4 seconds into the step on the left button, before it has lifted that button, so only
  // the right one may end up usable.
  Tutorial().UpdateTut(right, true);
  Step(1);
  EXPECT_EQ(Usable(), std::pair(false, true));

  right->Destroy();
  Step(0.1);
  Tutorial().UpdateTut(left, true);
  Step(1);
  EXPECT_TRUE(CanTap("Corners.Press#0"));
}

TEST_F(TutorialSteps, TheDialogueIsDeafForTwoSeconds) {
  Begin(tut_3_GamePlay);
  TutorialPopup::Show(Sprite::Load("portraits/Tavrin"), "Ready?", {*driver, TutorialPopup::Dissmiss},
                      {*driver, [] { Tutorial().SkipTut(); }});
  // Stops at 1.9 seconds, and the next step at 2.1, to look on both sides of the two second limit.
  Step(1.9);
  EXPECT_FALSE(CanTap("TutorialPopup.BtnNext") || CanTap("TutorialPopup.BtnSkip"));
  Step(0.2);
  ExpectSoundLayout();
  driver->Tap("TutorialPopup.BtnSkip");
  EXPECT_EQ(Saved().tutorial.curState, tut_4_UpgradeHero);
  driver->Tap("TutorialPopup.BtnNext");
  EXPECT_TRUE(Look().popups.empty());
}

}  // namespace
}  // namespace astrion

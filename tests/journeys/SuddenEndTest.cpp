/*
 * Cuts the game off around a payment and checks that the goods end up the same as if it had played
 * on. Moment pairs the steps up to the payment with the steps that collect it, and Goods takes the
 * balances that are compared. The main test runs the moments in turn, first crashing after the
 * grant and then before it.
 */
#include "core/flow/Controller.h"
#include "core/popups/PopupRating.h"
#include "support/BattleTest.h"

namespace astrion {
namespace {

// Each moment lies between a spend or a mark and the grant that it earns.
class SuddenEnd : public BattleTest {
 protected:
  // Reach must start from a fresh save and come out the same when repeated, because the second run
  // is measured against what the first was paid.
  struct Moment {
    const char* name;
    std::function<void()> reach, playOn;
  };

  static std::array<int, 5> Goods() {
    const SavedGame saved = Saved();
    return {saved.gold, saved.gem, saved.hpItem, saved.manaItem, saved.beanItem};
  }

  void Spin(const Save& save, const char* button) {
    Start(save);
    Tap("UIMainMenu.ButtonSpin");
    Step(1);
    Tap(button);
    Step(1);
  }

  void Claim() {
    WaitForPopup("PopupReward");
    Tap("PopupReward.ButtonClaim");
  }

  void Win() {
    WaitForState(StoryModeState::playing);
    KnockOutAll(HeroType::enemy);
    WaitForState(StoryModeState::delayWin);
    Step(1);
  }

  // Losing the focus, moving the clock by 10 and regaining the focus plays the part of a player
  // who leaves to give the rating and comes back.
  void Rate() {
    Start(Veteran().EasyLevel(20));
    Controller::instance->PercentShowRate = 100;
    PopupRating::Show({});
    driver->SetFocus(false);
    driver->MoveClock(10);
    driver->SetFocus(true);
    WaitForPopup("PopupGift");
  }
};

TEST_F(SuddenEnd, WhatWasEarnedIsPaidOnceWhereverTheGameIsCutOff) {
  const Save lesson = Veteran().Tutorial(TutState::tut_5_TutSpin);
  const Save subscriber = Save().PastTutorial().With(Struct_Json::AstrionPass{86400, Save::Now().Ticks()});
  const auto claim = [this] { Claim(); };
  const Moment moments[] = {
      {"a free spin", [&] { Spin(Veteran(), "PopupSpin.ButtonFreeSpin"); }, claim},
      {"a spin for gems",
       [&] { Spin(Veteran().Gems(5).With(Struct_Json::SpinData{false}), "PopupSpin.ButtonGemSpin"); }, claim},
      {"the lesson's prize",
       [&] {
         // Waits for the reward popup, because a lesson cut off before that owes nothing, as the
         // next test shows.
         Spin(lesson, "PopupSpin.ButtonFreeSpin");
         WaitForPopup("PopupReward");
       },
       claim},
      {"a day of the pass",
       [&] {
         Start(subscriber);
         WaitForPopup("PopupReward");
       },
       claim},
      {"the gift for a rating", [&] { Rate(); }, [&] { Tap("PopupGift.BtnOnClick"); }},
      {"a story win",
       [&] {
         StartSparring();
         Win();
       },
       [&] { WaitForPopup("PopupWin"); }},
      {"a tower win",
       [&] {
         Start(Veteran());
         Battles::Tower(*driver);
         Win();
       },
       [&] { WaitForPopup("PopupWin_Tower"); }},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    moment.reach();
    // Taken after reach, so the price of a spin for gems is already gone and the difference is the
    // grant alone.
    const auto unpaid = Goods();
    moment.playOn();
    const auto paid = Goods();
    // Without a real change in the goods the comparisons below would hold even if nothing were
    // ever paid.
    ASSERT_NE(paid, unpaid);
    CrashAndRestart();
    EXPECT_EQ(Goods(), paid) << "cut off after the grant";

    // Starts over and stops short of playOn, so the grant has to come from the restart. The second
    // restart then shows that it does not come twice.
    moment.reach();
    CrashAndRestart();
    EXPECT_EQ(Goods(), paid) << "cut off before it";
    CrashAndRestart();
    EXPECT_EQ(Goods(), paid) << "and once more";
  }
}

TEST_F(SuddenEnd, TheLessonThatGivesItsSpinAgainOwesNoPrize) {
  // Stops one second after the tap without waiting for PopupReward, unlike the lesson in the table
  // above.
  Spin(Veteran().Tutorial(TutState::tut_5_TutSpin), "PopupSpin.ButtonFreeSpin");
  const auto before = Goods();
  CrashAndRestart();
  EXPECT_EQ(Goods(), before);
}

}  // namespace
}  // namespace astrion

/*
 * Checks the display over the battle: health and mana bars, portraits, combo counter, cool-down
 * figures, key hints, and the layout of the popups above it. Many tests call the GameOutput
 * methods directly with chosen values and then read labels and nodes, so no real fight is needed
 * to reach a state. Steps between the checks follow the animations, which makes the exact
 * durations part of what is tested.
 */
#include "battle/hud/GameOutput.h"
#include "battle/hud/HeroGameUI.h"
#include "core/flow/Controller.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "support/BattleTest.h"

namespace astrion {
namespace {

class Hud : public BattleTest {
 protected:
  static GameOutput& Output() { return *Match()._Output; }
  static HeroGameUI& Panel() { return *Output()._HPBar_Player; }

  // The large portrait and then the seats, with a cross after the fallen.
  static std::vector<std::string> Portraits() {
    // The large portrait is represented by its name label and the seats by their sprite paths, so
    // a seat can be told from the main place in the expected lists.
    std::vector<std::string> names{Panel().txtName->text};
    for (const auto& seat : Panel().seats) {
      // A seat whose background is hidden is not in use and is left out.
      if (!seat.objBGAvatar->IsActive()) continue;
      names.push_back(seat.imgAvatarHeroWaiting->sprite.Path() + (seat.objDead->IsActive() ? " x" : ""));
    }
    return names;
  }
};

TEST_F(Hud, TheGhostBarLingersBehindALossAndNoBarGoesBelowEmpty) {
  StartSparring();
  const Node& bar = Panel().imgHpBar->node;
  const Node& ghost = Panel().imgHpFake->node;
  Output().UppdateHPBar(HeroType::player, 0.4f);
  // The checks fall at 0.45, 0.75 and 1.1 seconds after the loss: the real bar has arrived while
  // the ghost is still full, then the ghost is on its way, then it is gone.
  Step(0.45);
  EXPECT_FLOAT_EQ(bar.scale.x, 0.4f);
  EXPECT_FLOAT_EQ(ghost.scale.x, 1);
  Step(0.3);
  EXPECT_TRUE(ghost.IsActive() && ghost.scale.x > 0.4f && ghost.scale.x < 1);
  Step(0.35);
  EXPECT_FALSE(ghost.IsActive());

  // A share below zero must end as a width of 0; a negative scale would draw the bar mirrored.
  Output().UppdateHPBar(HeroType::player, -0.5f);
  Step(0.4);
  EXPECT_EQ(bar.scale.x, 0);
}

TEST_F(Hud, TheTuningAidListsBothFightersFiguresAfterASecond) {
  StartSparring(Veteran().Party(3), 2, {7});
  StartRoutine(&Panel(), Panel().ShowUITest());
  // The figures are still hidden at 0.9 seconds and shown at 1.1, which brackets the delay of one
  // second.
  Step(0.9);
  EXPECT_FALSE(Panel().txtTestP->node.IsActive());
  Step(0.2);
  const std::string &player = Panel().txtTestP->text, &enemy = Panel().txtTestE->text;
  EXPECT_TRUE(player.starts_with("HP:" + std::to_string(Player()._HP->maxHP) + "\nAtk:")) << player;
  EXPECT_TRUE(player.ends_with("\nID:3") && enemy.ends_with("\nID:7")) << player << enemy;
  EXPECT_TRUE(Look().HasText(player) && Look().HasText(enemy));
}

TEST_F(Hud, TheFirstFighterStandingHasTheLargePortraitAndEveryOtherASeat) {
  // Each party lists hero ids with a mark for the fallen; negative ids get no seat. In the third
  // row hero 0 has fallen, so hero 1 takes the large place and hero 0 a crossed seat. When all
  // three have fallen, the last one keeps the large place.
  const std::pair<Party, std::vector<std::string>> kCases[] = {
      {{{{3}, {-1}, {-2}}}, {"Trivok"}},
      {{{{-1}, {1}, {2}}}, {"Dasso", "portraits/Zuvan"}},
      {{{{0, true}, {1}, {2}}}, {"Dasso", "portraits/Tavrin x", "portraits/Zuvan"}},
      {{{{0, true}, {1, true}, {2}}}, {"Zuvan", "portraits/Tavrin x", "portraits/Dasso x"}},
      {{{{0, true}, {1, true}, {2, true}}}, {"Zuvan", "portraits/Tavrin x", "portraits/Dasso x"}},
      {{{{0}, {1, true}, {2, true}}}, {"Tavrin", "portraits/Dasso x", "portraits/Zuvan x"}},
  };
  StartSparring();
  for (const auto& [party, shown] : kCases) {
    Output().UpdateAvatar(HeroType::player, party);
    EXPECT_EQ(Portraits(), shown);
  }
}

TEST_F(Hud, TheComboCountsOnUntilItHasRestedASecondAndAHalf) {
  StartSparring();
  // The rests show where the count breaks: after 1.0 and 1.4 seconds it goes on to 2 and 3, but
  // after 1.6 it begins again at 1. COMBO has to be visible exactly when the rest was below 1.5.
  for (const auto& [count, rest] : {std::pair{"1", 1.0}, {"2", 1.4}, {"3", 1.6}, {"1", 0.5}}) {
    Output().UpdateUI_Hit();
    EXPECT_EQ(Output().txtHit->text, count);
    Step(rest);
    EXPECT_EQ(Look().HasText("COMBO"), rest < 1.5);
  }
}

TEST_F(Hud, ACoolDownStartsInWholeSecondsAndCountsInTenths) {
  StartSparring();
  const Label& label = *Output().coolDowns[0].label;
  // Halves go to the even number: 4.5 gives 4 and 5.5 gives 6.
  for (const auto& [seconds, text] : {std::pair{4.5f, "4"}, {5.5f, "6"}}) {
    Output().StartCoolDownSkill(0, seconds, 1);
    EXPECT_EQ(label.text, text);
  }
  // A cool-down that has run slightly past its end must read 0.0, without a minus sign.
  for (const auto& [seconds, text] : {std::pair{3.5f, "3.5"}, {-0.01f, "0.0"}}) {
    Output().CoolDownSkill(0, seconds, 0.5f);
    EXPECT_EQ(label.text, text);
  }
}

TEST_F(Hud, ARelievingFighterOnAFullStreakShowsItsFullMana) {
  StartSparring(Veteran().Party(0, 1));
  // Set after the start, so it is the relieving fighter, not the first, who comes in with the full
  // streak.
  Controller::instance->countWinSteak = 5;
  KnockOut(Player());
  WaitForState(StoryModeState::playing);
  EXPECT_EQ(Panel().imgManaBar->node.scale.x, 1);
}

TEST_F(Hud, KeysAreShownUntilATouchIsSeen) {
  StartSparring();
  EXPECT_TRUE(Look().HasText("J"));
  // The hint for the attack key goes away as soon as a touch is reported, without a restart.
  Input::NoteTouch();
  Step(0.1);
  EXPECT_FALSE(Look().HasText("J"));
}

TEST_F(Hud, ItAndEveryPopupOverItHoldInAnyWindow) {
  for (const Vec2& size : kWindowSizes) {
    settings.size = size;
    // Three fighters and item counts of one to three digits fill the display, so an overlap would
    // show up here.
    StartSparring(Veteran().Party(0, 1, 2).Items(999, 0, 12), 60);
    Controller::instance->countWinSteak = 4;
    ExpectSoundLayout();
    Tap("GameInput.ButtonPause");
    Step(0.5);
    ExpectSoundLayout();
    Tap("PopupPause.ButtonResume");
    KnockOutAll(HeroType::player);
    WaitForPopup("PopupRevival");
    Step(0.5);
    ExpectSoundLayout();
    // Nobody answers the revival offer, so it runs out and leads to the loss popup by itself.
    WaitForPopup("PopupLose");
    Step(6);
    ExpectSoundLayout();
    Tap("PopupLose.OnNoThanks");
    Step(0.5);
    ExpectSoundLayout();

    // The lost match cannot be won any more, so the win popup needs a new one.
    StartSparring();
    KnockOutAll(HeroType::enemy);
    WaitForPopup("PopupWin");
    Step(8);
    ExpectSoundLayout();
  }
}

}  // namespace
}  // namespace astrion

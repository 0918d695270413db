/*
 * Plays the tower and endless modes from the main menu on and checks what they leave in the save:
 * floors, gold, gems, tickets and items. Enter taps through the menus like a player and returns
 * once the match is being played and the opponent pacified. Tower and Endless build on it with
 * their own buttons and helpers. Tests then knock fighters out, wait for the ending popup and
 * compare the save with fixed figures.
 */
#include <set>

#include "battle/match/EndlessMode.h"
#include "core/flow/Controller.h"
#include "core/rules/Calculator.h"
#include "engine/time/Time.h"
#include "support/BattleTest.h"

namespace astrion {
namespace {

class ChallengeMatch : public BattleTest {
 protected:
  void Enter(const Save& save, const std::string& way, const std::string& lobby) {
    Start(save);
    Tap("UIMainMenu.BtnChallengeClick");
    Tap("UIChallenge." + way);
    Tap(lobby + ".ButtonPlay");
    // The instance is tested first because Match() must not be used until the battle scene has its
    // manager.
    WaitUntil([] { return GameManager::instance && Match().gameState == StoryModeState::playing; });
    Pacify();
  }

  // Waits long enough for the popup's entrance to be over, so that the layout is judged in its
  // final state.
  void ExpectRevealed(const std::string& popup) {
    WaitForPopup(popup);
    Step(6.5);
    ExpectSoundLayout();
  }
};

struct Tower : ChallengeMatch {
  void Climb(const Save& save) { Enter(save, "ButtonTower", "UITowerMode"); }
};

TEST_F(Tower, AWinRaisesTheFloorPaysAndDoublesForAVideo) {
  for (const Vec2& size : kWindowSizes) {
    settings.size = size;
    Climb(Veteran().TowerFloor(7));
    EXPECT_EQ(Enemy().idHero, 6);
    EXPECT_EQ(Saved().stamina, 2);
    // Entering already takes a floor away: 7 becomes 6 in the save while the match runs. A win
    // then stores 8, so leaving in mid-match cannot preserve the floor.
    EXPECT_EQ(Saved().towerFloor, 6);

    KnockOut(Enemy());
    ExpectRevealed("PopupWin_Tower");
    EXPECT_EQ(Saved().towerFloor, 8);
    EXPECT_EQ(std::pair(Saved().gold, Saved().gem), std::pair(714, 2));
    EXPECT_TRUE(Look().HasText("Receive 200% reward bonus"));

    Tap("PopupWin_Tower.ButtonX2");
    WaitForScene(StrScene::main);
    // The video pays the same sum a second time: 714 gold and 2 gems become 1428 and 4.
    EXPECT_EQ(std::pair(Saved().gold, Saved().gem), std::pair(1428, 4));
    EXPECT_EQ(Look().screen, StrScreen::uiTowerMode);
  }
}

TEST_F(Tower, AFallenPartyDropsAFloorUnlessItIsKept) {
  // Each row gives the floor played, the answer to the offer, and the floor and gems left. Keeping
  // floor 12 costs the 10 gems or a video. An empty answer means that no offer is expected, as on
  // floors 10 and 1, and floor 1 cannot drop any lower.
  const struct {
    int floor;
    std::string answer;
    int floorAfter, gemsAfter;
  } cases[] = {{12, "ButtonKeepByGem", 12, 0},
               {12, "ButtonKeepByVideo", 12, 10},
               {12, "ButtonClose", 11, 10},
               {10, "", 9, 10},
               {1, "", 1, 10}};
  for (const auto& [floor, answer, floorAfter, gemsAfter] : cases) {
    SCOPED_TRACE(std::to_string(floor) + answer);
    Climb(Veteran().TowerFloor(floor).Gems(10));
    KnockOut(Player());
    if (!answer.empty()) {
      ExpectRevealed("PopupKeepLevel");
      // The match stands still while the offer is open, although the popup itself keeps running.
      EXPECT_EQ(Time::Scale(), 0);
      Tap("PopupKeepLevel." + answer);
    }
    ExpectRevealed("PopupLose_Tower");
    EXPECT_EQ(Saved().towerFloor, floorAfter);
    EXPECT_EQ(Saved().gem, gemsAfter);
    Tap("PopupLose_Tower.ButtonHome");
    WaitForScene(StrScene::main);
  }
}

TEST_F(Tower, WhenTheLastTwoFallTogetherThePlayerHasWon) {
  Climb(Veteran().TowerFloor(12));
  KnockOut(Player());
  // The opponent falls 0.3 seconds after the player, before the loss has been settled. The win has
  // to replace it, without a second popup following within the next 10 seconds.
  Step(0.3);
  KnockOut(Enemy());
  WaitUntil([] { return !Look().popups.empty(); });
  Step(10);
  EXPECT_EQ(Look().popups, std::vector<std::string>{"PopupWin_Tower"});
  EXPECT_EQ(Saved().towerFloor, 13);
}

TEST_F(Tower, HomeLosesTheFloorEvenIfTheOpponentThenFalls) {
  Climb(Veteran().TowerFloor(12));
  Tap("GameInput.ButtonPause");
  Tap("PopupPause.ButtonHome");
  Step(0.1);
  KnockOut(Enemy());
  Step(12);
  // The list must hold the loss alone: going home skips the offer to keep the floor, which a fall
  // on floor 12 would bring, and the later knock-out adds no win.
  EXPECT_EQ(Look().popups, std::vector<std::string>{"PopupLose_Tower"});
  EXPECT_EQ(Saved().towerFloor, 11);
}

TEST_F(Tower, TheTopFloorStaysPlayableAndPaysAtEveryWin) {
  Climb(Veteran().TowerFloor(44));
  for (int wins = 1; wins <= 2; ++wins) {
    KnockOut(Enemy());
    ExpectRevealed("PopupWin_Tower");
    // A win on floor 44 has no next floor, so the save returns to 44 instead of 45, and each win
    // pays 4402 again, 8804 after two.
    EXPECT_EQ(Saved().towerFloor, 44);
    EXPECT_EQ(Saved().gold, wins * 4402);
    Tap("PopupWin_Tower.ButtonHome");
    Tap("UITowerMode.ButtonPlay");
    WaitForScene(StrScene::towerMode);
    WaitForState(StoryModeState::playing);
  }
}

struct Endless : ChallengeMatch {
  void Run(const Save& save = Veteran()) { Enter(save, "ButtonEndless", "UIEndlessMode"); }
  // The cast is unchecked, so this may be used only while an endless match is running.
  static EndlessMode& Mode() { return static_cast<EndlessMode&>(Match()); }
  static int Wave() { return Controller::instance->levelGameSelected; }
  static int Stock() { return Mode().numItems[0] + Mode().numItems[1] + Mode().numItems[2]; }

  // Play resumes with a new opponent, who has to be pacified again.
  void Defeat() {
    KnockOut(Enemy());
    WaitForState(StoryModeState::playing);
    Pacify();
  }
};

TEST_F(Endless, TheWaveChangesAtTheThirteenthKillAndTheFallenDoNotPileUp) {
  Run();
  std::set<int> met;
  for (int kill = 1; kill <= 15; ++kill) {
    // The id is noted before the knock-out, because afterwards Enemy() is already the next one.
    // Fifteen different ids in the set prove that nobody came twice.
    met.insert(Enemy().idHero);
    Defeat();
    EXPECT_EQ(Wave(), kill < 13 ? 1 : 2);
    EXPECT_EQ(Stock(), kill < 13 ? 3 : 4);
  }
  EXPECT_EQ(met.size(), 15);
  EXPECT_TRUE(Look().HasText("Kill: 15"));
  // Without removal of the fallen, 15 kills would leave at least 16 fighters on the stage.
  EXPECT_LE(Match().stage->GetAllInChildren<HeroControl>().size(), 4);
}

TEST_F(Endless, ItemsComeFromTheRunsOwnStock) {
  Run(Veteran().Items(5, 5, 5));
  // The run starts with one health item. The first tap adds half the maximum, the second finds
  // none left and adds 0, and the five in the save stay untouched.
  for (const int healed : {Player()._HP->maxHP / 2, 0}) {
    Player()._HP->curHP = 1;
    Tap("GameInput.ButtonBuffHP");
    EXPECT_EQ(Player()._HP->curHP, 1 + healed);
  }
  EXPECT_EQ(Saved().hpItem, 5);
}

TEST_F(Endless, AnItemIsNotSpentOnAFallingFighter) {
  Run(Veteran().Party(0, 1));
  KnockOut(Player());
  Tap("GameInput.ButtonBuffHP");
  // The tap during the fall must leave the stock at 1; the same tap by the relieving fighter then
  // uses it up.
  EXPECT_EQ(Mode().numItems[0], 1);
  WaitForState(StoryModeState::playing);
  Player()._HP->curHP = 1;
  Tap("GameInput.ButtonBuffHP");
  EXPECT_EQ(Mode().numItems[0], 0);
  EXPECT_GT(Player()._HP->curHP, 1);
}

TEST_F(Endless, TheRunPaysWhenThePartyFallsAndOnceMoreForAVideo) {
  for (const Vec2& size : kWindowSizes) {
    settings.size = size;
    Run();
    for (int kill = 0; kill < 14; ++kill) Defeat();
    KnockOut(Player());
    ExpectRevealed("PopupGameOverEndless");
    // A copy taken before the video, since Saved() afterwards already holds the doubled amounts.
    // Fourteen kills are past the thirteenth, hence wave 2 in the expected reward.
    const SavedGame once = Saved();
    EXPECT_EQ(once.gold, Calculator::ReturnReward_Endless(2, 14).at(0).number);
    EXPECT_EQ(once.tickets, 2);

    Tap("PopupGameOverEndless.ButtonX2Video");
    WaitForScene(StrScene::main);
    EXPECT_EQ(std::pair(Saved().gold, Saved().gem), std::pair(2 * once.gold, 2 * once.gem));
  }
}

TEST_F(Endless, GivingUpWithNoKillPaysNothing) {
  Run();
  Tap("GameInput.ButtonPause");
  Tap("PopupPause.ButtonHome");
  ExpectRevealed("PopupGameOverEndless");
  EXPECT_EQ(Saved().gold, 0);
}

}  // namespace
}  // namespace astrion

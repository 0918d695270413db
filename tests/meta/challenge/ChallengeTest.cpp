/*
 * Walks through the challenge hub and the two lobbies behind it, endless mode and the tower, up to
 * the moment a battle is about to load. Tests seed tickets, stamina, gems and the tower floor,
 * open a screen with StartOn and tap their way on. IsLeavingFor tells whether play was accepted,
 * and the save shows what it cost. Cases that hold for both lobbies run over kLobbies, while the
 * rules of one mode have tests of their own.
 */
#include "core/progress/DataManager.h"
#include "support/MetaTest.h"

namespace astrion {
namespace {

using Challenges = MetaTest;

// What differs between the lobbies: the screen, the hub's button that leads there, the battle it
// starts, and the analytics parameters logged when a play is paid with gems or a video.
struct LobbyCase {
  std::string screen, way;
  SceneState battle;
  const char *gemEvent, *videoEvent;
};

const LobbyCase kLobbies[] = {
    {"UIEndlessMode", "ButtonEndless", SceneState::endlessMode, "gem_out_play_endless", "play_endlessmode"},
    {"UITowerMode", "ButtonTower", SceneState::tower, "gem_out_tower", "play_towermode"},
};

TEST_F(Challenges, TheHubLeadsToEachLobbyItsTeamAndBackInEveryWindow) {
  for (const Vec2& size : kWindowSizes) {
    // Set before the start, so that the game comes up in a window of this size.
    settings.size = size;
    StartOn(StrScreen::UIChallenge,
            Settled().Party(0, 3, kEmptySlot).TowerFloor(44).Stamina(1).Gems(9'999'999));
    ExpectSoundLayout();
    for (const LobbyCase& lobby : kLobbies) {
      TapAndSettle("UIChallenge." + lobby.way);
      ExpectSoundLayout();
      TapAndSettle(lobby.screen + ".ButtonEdit");
      TapAndSettle("UIHero.ButtonBack");
      TapAndSettle(lobby.screen + ".ButtonBack");
    }
    TapAndSettle("UIChallenge.BtnBackClick");
    EXPECT_EQ(Look().screen, "UIMainMenu");
  }
}

TEST_F(Challenges, WithTheAllowanceGoneFiveGemsBuyAPlayAndFewerNeedAVideo) {
  for (const LobbyCase& lobby : kLobbies) {
    for (const int gems : {4, 5}) {
      SCOPED_TRACE(lobby.screen + std::to_string(gems));
      StartOn(lobby.screen, Settled().Tickets(0).Stamina(0).Gems(gems));
      // The tower first offers to sell stamina; its gem and video buttons are reached by
      // declining.
      if (lobby.battle == SceneState::tower) {
        TapAndSettle("UITowerMode.ButtonPlay");
        ExpectSoundLayout();
        TapAndSettle("PopupBuyStamina.ButtonNo");
      }
      const std::string byGem = lobby.screen + ".ButtonPlayByGem",
                        byVideo = lobby.screen + ".ButtonPlayByVideo";
      EXPECT_FALSE(HasControl(lobby.screen + ".ButtonPlay"));
      EXPECT_FALSE(HasControl(gems == 5 ? byVideo : byGem));
      Tap(gems == 5 ? byGem : byVideo);
      // Waits instead of checking at once, as a video has to run before the battle is entered.
      WaitUntil([&] { return IsLeavingFor(lobby.battle); });
      EXPECT_EQ(TakeLogged(gems == 5 ? lobby.gemEvent : lobby.videoEvent).size(), 1u);
      // Five gems are spent down to 0 and four are left alone, which is what the remainder gives:
      // 5 % 5 = 0 and 4 % 5 = 4.
      EXPECT_EQ(Saved().gem, gems % 5);
    }
  }
}

TEST_F(Challenges, TheTutorialPointsAtItsModeAndNothingElseCanBeTapped) {
  for (const auto& [stage, way, other] :
       {std::tuple{TutState::tut_7_UnlockEndless, "ButtonEndless", "ButtonTower"},
        std::tuple{TutState::tut_8_UnlockTower, "ButtonTower", "ButtonEndless"}}) {
    Start(Settled());
    Settle();
    // The stage is set once the menu has settled and before the hub is shown, so the hub opens on
    // that lesson.
    DataManager::instance->tutData = {.curTut = 2, .curState = stage};
    ScreenManager::instance->ShowScreen(StrScreen::UIChallenge);
    Settle();
    EXPECT_TRUE(CanTap(std::string("UIChallenge.") + way));
    EXPECT_FALSE(CanTap(std::string("UIChallenge.") + other));
  }
}

using EndlessLobby = MetaTest;

TEST_F(EndlessLobby, APlayTakesATicket) {
  StartOn(StrScreen::uiEndlessMode, Settled().Tickets(2));
  EXPECT_TRUE(Shows("2/3"));
  Tap("UIEndlessMode.ButtonInfo");
  Step(0.3);
  EXPECT_TRUE(Shows("Everyday you got 3 Ticket to Play Endless Tower"));
  Tap("UIEndlessMode.ButtonPlay");
  EXPECT_TRUE(IsLeavingFor(SceneState::endlessMode));
  EXPECT_EQ(Saved().tickets, 1);
}

TEST_F(EndlessLobby, ThePowerUpTakesATicketAndStartsNothing) {
  StartOn(StrScreen::uiEndlessMode, Settled().Tickets(1));
  TapAndSettle("UIEndlessMode.ButtonWatchVideoToFight");
  // The boost is stored for a later battle: the player stays in the lobby, a ticket poorer. With
  // none left and no gems, the next play needs a video.
  EXPECT_EQ(Controller::instance->gameBuff.powerBuff, 0.2f);
  EXPECT_EQ(Saved().tickets, 0);
  EXPECT_TRUE(CanTap("UIEndlessMode.ButtonPlayByVideo"));
  EXPECT_FALSE(HasControl("UIEndlessMode.ButtonWatchVideoToFight"));
}

class TowerLobby : public MetaTest {
 protected:
  void Open(const Save& save) { StartOn(StrScreen::uiTowerMode, save); }
  // Rows are numbered from zero, so floor 7 is control 6.
  static std::string Floor(int floor) { return "ItemTowerMode.ButtonClick#" + std::to_string(floor - 1); }
};

TEST_F(TowerLobby, AnyFloorCanBeLookedAtButOnlyTheCurrentOnePlayed) {
  for (const int floor : {1, 23, 44}) {
    Open(Settled().TowerFloor(floor));
    EXPECT_TRUE(CanTap(Floor(floor))) << "in view without scrolling";
    // Floor 7 is none of the current floors tried here. Its reward can be seen, but play stays
    // shut until the current floor is tapped again.
    Tap(Floor(7));
    EXPECT_TRUE(Shows("x714"));
    EXPECT_FALSE(CanTap("UITowerMode.ButtonPlay"));
    Tap(Floor(floor));
    Tap("UITowerMode.ButtonPlay");
    EXPECT_TRUE(IsLeavingFor(SceneState::tower));
    EXPECT_EQ(Controller::instance->levelGameSelected, floor);
    // A play takes one of the three stamina the player starts with.
    EXPECT_EQ(Saved().stamina, 2);
  }
}

TEST_F(TowerLobby, StaminaThatIsBoughtOrRegainedBringsThePlainPlayBack) {
  Open(Settled().Stamina(0));
  Tap("UITowerMode.ButtonPlay");
  TapAndSettle("PopupBuyStamina.ButtonYes");
  EXPECT_EQ(Saved().stamina, 3);
  EXPECT_EQ(Prefs::GetInt(KeyDatas::KEY_BUY_IAP), 1);
  EXPECT_TRUE(CanTap("UITowerMode.ButtonPlay"));

  // The regain clock is already at 1170 seconds, so the 30 second step is enough to bring the next
  // stamina.
  Open(Settled().Stamina(0, 1170).Gems(5));
  Tap("UITowerMode.ButtonPlay");
  TapAndSettle("PopupBuyStamina.ButtonNo");
  EXPECT_TRUE(CanTap("UITowerMode.ButtonPlayByGem"));
  Step(30);
  EXPECT_EQ(Saved().stamina, 1);
  // The gem button gives way to the plain one without the lobby being reopened.
  EXPECT_TRUE(CanTap("UITowerMode.ButtonPlay"));
}

TEST_F(TowerLobby, PurifyPaysTheCurrentFloorOnceADayFromTheSixth) {
  Open(Settled().TowerFloor(5));
  EXPECT_FALSE(CanTap("UITowerMode.ButtonPurify"));

  for (const auto& [claim, multiple] : {std::pair{"ButtonClaim", 1}, std::pair{"ButtonVideoX2Reward", 2}}) {
    Open(Settled().TowerFloor(6));
    // Floor 20 is selected on purpose: the 616 gold and 2 gems below must still be those of floor
    // 6, the current one.
    Tap(Floor(20));
    TapAndSettle("UITowerMode.ButtonPurify");
    EXPECT_TRUE(Shows("Receive 200% reward bonus"));
    TapAndSettle(std::string("PopupReward.") + claim);
    EXPECT_EQ(Saved().gold, 616 * multiple);
    EXPECT_EQ(Saved().gem, 2 * multiple);
    EXPECT_EQ(Saved().tower.purify, 0);
    EXPECT_EQ(Saved().DailyCount(DailyQuestId::claimTower), 1);
    // The day's single use is spent, whichever button took the reward.
    EXPECT_FALSE(CanTap("UITowerMode.ButtonPurify"));
  }
}

}  // namespace
}  // namespace astrion

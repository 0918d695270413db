/*
 * Plays story matches through to their endings and checks the clock, the reliefs, rewards,
 * revivals, win streak and rating request. Many tests bring two events close together, such as two
 * falls, a fall and the home button, or an offer and the end of time, and ask which one decides.
 * ExpectOneEnding is the common answer: the match ends once, with one popup, and play never
 * resumes. Streak and clock are changed directly in the running game to reach such moments
 * quickly.
 */
#include "battle/match/StoryMode.h"
#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "engine/time/Time.h"
#include "playtest/Commands.h"
#include "support/BattleTest.h"

namespace astrion {
namespace {

class StoryMatch : public BattleTest {
 protected:
  // The cast is unchecked and holds only while a story match is running. Streak() below returns a
  // reference, so tests set the value through it too.
  static StoryMode& Story() { return static_cast<StoryMode&>(Match()); }
  static int& Streak() { return Controller::instance->countWinSteak; }

  void Win() {
    KnockOutAll(HeroType::enemy);
    WaitForPopup("PopupWin");
  }
  // The short step after the tap lets the choice take effect before the caller looks at the match.
  void GiveUp() {
    Tap("GameInput.ButtonPause");
    Tap("PopupPause.ButtonHome");
    Step(0.1);
  }
  void FallAndWaitForOffer() {
    KnockOutAll(HeroType::player);
    WaitForPopup("PopupRevival");
  }

  // Play never resumes, and exactly one ending is played, with that popup.
  void ExpectOneEnding(const std::string& popup) {
    WaitUntil([] { return Match().isGameOver; });
    // Watches twelve seconds frame by frame, so that a brief return to play is caught too. The two
    // bounds rely on the order of StoryModeState, where the ending states lie between delayWin and
    // lose.
    for (int frame = 0; frame < 12 * Time::kStepsPerSecond; ++frame) {
      driver->Frame();
      ASSERT_GE(Match().gameState, StoryModeState::delayWin);
      ASSERT_LE(Match().gameState, StoryModeState::lose);
    }
    EXPECT_EQ(Look().popups, std::vector{popup});
    // Two endings could leave a single popup behind, but they would play the KO sound twice.
    EXPECT_EQ(std::ranges::count(TakeEvents("sound"), "KO"), 1);
  }
};

TEST_F(StoryMatch, TheClockAndTheOpponentWaitForTheDialogue) {
  EnterStory(Veteran(), 7);
  Step(10);
  EXPECT_TRUE(Look().HasText("03:00"));
  EXPECT_EQ(Enemy().Position(), Vec2(4.25f, 0));
  Tap("TutorialPopup.BtnNext");
  Step(10.5);
  // Ten and a half seconds after the dialogue 169.5 are left, shown as 02:49. The ten seconds
  // before it must not count, or the clock would be near 02:39.
  EXPECT_TRUE(Look().HasText("02:49"));
  EXPECT_LT(Player()._HP->curHP, Player()._HP->maxHP);
}

TEST_F(StoryMatch, EachSideSendsInItsFightersInOrderSkippingEmptySlots) {
  StartSparring(Veteran().Party(kEmptySlot, 5, 7), 2, {4, 9});
  // The empty first slot is passed over, so hero 5 opens the match.
  EXPECT_EQ(std::pair(Player().idHero, Enemy().idHero), std::pair(5, 4));
  KnockOut(Player());
  KnockOut(Enemy());
  WaitForState(StoryModeState::playing);
  EXPECT_EQ(std::pair(Player().idHero, Enemy().idHero), std::pair(7, 9));
  // Both fighters are new, so each must aim at the other newcomer and not at the one who fell.
  EXPECT_EQ(Player().target, &Enemy());
  EXPECT_EQ(Enemy().target, &Player());
}

TEST_F(StoryMatch, PlayDoesNotResumeOverAFighterWhoFellDuringTheRelief) {
  StartSparring(Veteran().Party(0, 1), 2, {0, 1});
  KnockOut(Enemy());
  // The new opponent has arrived but play has not yet resumed; the player falls exactly in this
  // gap. When play does resume, the second hero must already be in.
  WaitUntil([] { return Enemy().idHero == 1; });
  KnockOut(Player());
  WaitForState(StoryModeState::playing);
  EXPECT_EQ(Player().idHero, 1);
}

TEST_F(StoryMatch, AFirstWinStoresItsStarsRewardsAndHero) {
  StartSparring(Veteran().EasyLevel(2));
  // Copies from before and after the win, so that the rewards can be taken as differences,
  // whatever the save started with.
  const SavedGame before = Saved();
  Win();
  const SavedGame after = Saved();
  EXPECT_EQ(after.easyLevel, 3);
  EXPECT_EQ(after.Stars(ModeState::easy, 2), 3);
  EXPECT_EQ(after.hpItem + after.manaItem + after.beanItem,
            before.hpItem + before.manaItem + before.beanItem + 1);
  EXPECT_TRUE(DataManager::instance->CheckHeroUnlocked(19));

  const int gold = after.gold - before.gold, gems = after.gem - before.gem;
  Step(4);
  EXPECT_TRUE(gold > 0 && Look().HasText("x" + std::to_string(gold)));
  EXPECT_TRUE(gems > 0 && Look().HasText("x" + std::to_string(gems)));

  Tap("PopupWin.ButtonWatchVideo");
  Step(0.5);
  // Counted from the sum before the match. It must be a whole multiple of the first reward, larger
  // than it, and be shown; afterwards the video button may not work again.
  const int multiplied = Saved().gold - before.gold;
  EXPECT_TRUE(multiplied > gold && multiplied % gold == 0 &&
              Look().HasText("x" + std::to_string(multiplied)));
  EXPECT_FALSE(CanTap("PopupWin.ButtonWatchVideo"));
}

TEST_F(StoryMatch, LaterLevelsAreRatedByTheHealthLeft) {
  for (const auto& [share, stars] : {std::pair{0.75f, 3}, {0.55f, 2}, {0.3f, 1}}) {
    StartSparring(Veteran().EasyLevel(11), 11, {0});
    // Health is set as a share of the maximum just before the win: 75 percent gives three stars,
    // 55 two and 30 one.
    Player()._HP->curHP = static_cast<int>(share * static_cast<float>(Player()._HP->maxHP));
    Win();
    EXPECT_EQ(Saved().Stars(ModeState::easy, 11), stars);
  }
}

TEST_F(StoryMatch, TwoRevivalsAreOfferedAtRisingPricesAndNoThird) {
  StartSparring(Veteran().Gems(80));
  // The first revival costs 25 gems and the second 50, so 80 become 55 and then 5.
  for (const int gemsLeft : {55, 5}) {
    FallAndWaitForOffer();
    Tap("PopupRevival.RevivalByCoin");
    WaitForState(StoryModeState::playing);
    EXPECT_EQ(Saved().gem, gemsLeft);
    EXPECT_EQ(Player()._HP->curHP, Player()._HP->maxHP);
  }
  // After two revivals the fall must lead straight to the loss, with no further offer.
  KnockOut(Player());
  ExpectOneEnding("PopupLose");
}

TEST_F(StoryMatch, AnOfferThatCannotBePaidRunsOutAfterSevenSeconds) {
  StartSparring(Veteran().Gems(24));
  FallAndWaitForOffer();
  // With 24 gems the price of 25 cannot be paid. The tap must neither take gems nor restart the
  // countdown, which still runs out between 6.5 and 7.1 seconds.
  Tap("PopupRevival.RevivalByCoin");
  Step(6.5);
  EXPECT_FALSE(Match().isGameOver);
  Step(0.6);
  EXPECT_TRUE(Match().isGameOver);
  EXPECT_EQ(Saved().gem, 24);
}

TEST_F(StoryMatch, TheCountdownStandsStillWhileTheRevivalVideoIsUp) {
  StartSparring(Veteran().Party(kEmptySlot, 5, 7));
  RunCommand(*driver, "ads manual");
  FallAndWaitForOffer();
  Step(5);
  Tap("PopupRevival.RevivalByVideo");
  // Five seconds of countdown and ten of video are far more than the seven allowed, so the match
  // survives only if the countdown waits for the video.
  Step(10);
  EXPECT_FALSE(Match().isGameOver);
  Tap("AdOverlay.ButtonClose");
  WaitForState(StoryModeState::playing);
  // Both heroes had fallen, and the revival brings back just the one now fighting; the other
  // filled slot and the empty one must not be able to fight.
  for (const auto& slot : Match().heroState_Player) EXPECT_EQ(slot.CanFight(), slot.id == Player().idHero);
}

TEST_F(StoryMatch, TimeRunningOutUnderTheOfferWithdrawsIt) {
  StartSparring(Veteran().Gems(25));
  FallAndWaitForOffer();
  Step(1);
  // The button is held down while time runs out and let go one frame later, so the tap is
  // completed on an offer already withdrawn. The 25 gems must still be there.
  driver->Press("PopupRevival.RevivalByCoin");
  Story().time = 0.01f;
  driver->Frame();
  driver->Lift("PopupRevival.RevivalByCoin");
  ExpectOneEnding("PopupLose");
  EXPECT_EQ(Saved().gem, 25);
}

TEST_F(StoryMatch, HomeDecidesTheMatchWhateverWasAboutToHappen) {
  // Each function brings the match to one delicate moment and returns there; home is tapped right
  // after. In each case the result is a loss and the next level stays closed, even when the last
  // opponent is already falling.
  const std::pair<const char*, std::function<void()>> kMoments[] = {
      {"the intro", [&] { EnterStory(Veteran(), 2); }},
      {"the last opponent's fall", [&] { StartSparring(), KnockOut(Enemy()); }},
      {"a relief",
       [&] {
         StartSparring(Veteran(), 2, {0, 1}), KnockOut(Enemy());
         WaitUntil([] { return Enemy().idHero == 1; });
       }},
      {"the wait for an offer",
       [&] { StartSparring(), KnockOut(Player()), WaitForState(StoryModeState::delayRevival); }},
      {"a close-up", [&] { StartSparring(), Type('U'), WaitUntil([] { return Match().isSlow; }); }},
  };
  for (const auto& [moment, reach] : kMoments) {
    SCOPED_TRACE(moment);
    reach();
    GiveUp();
    ExpectOneEnding("PopupLose");
    EXPECT_EQ(Saved().easyLevel, 1);
  }
}

TEST_F(StoryMatch, NeitherHomeNorTheClockUndoesAWin) {
  StartSparring();
  KnockOut(Enemy());
  WaitForState(StoryModeState::delayWin);
  // The win is settled but its popup is still to come. Both the home button and the clock, with
  // half a second left, now try to turn it into a loss.
  Story().time = 0.5f;
  GiveUp();
  ExpectOneEnding("PopupWin");
}

TEST_F(StoryMatch, WhenTheLastTwoFallTogetherThePlayerHasWon) {
  // Both orders are played, because the fall that comes first may have started its own ending by
  // the time the second one happens.
  for (const bool playerFirst : {true, false}) {
    StartSparring();
    KnockOut(playerFirst ? Player() : Enemy());
    Step(0.3);
    KnockOut(playerFirst ? Enemy() : Player());
    ExpectOneEnding("PopupWin");
  }
}

TEST_F(StoryMatch, AWinLengthensTheStreakUpToFive) {
  // A streak of 2 grows to 3, while one of 5 stays at 5.
  for (const auto& [before, after] : {std::pair{2, 3}, {5, 5}}) {
    StartSparring();
    Streak() = before;
    Win();
    Step(3);
    EXPECT_EQ(Streak(), after);
  }
}

TEST_F(StoryMatch, ALossCostsAStepOfTheStreakUnlessAVideoIsWatchedOut) {
  // Each row holds the streak before, the wait before choosing, how the video ends, the button and
  // the streak after. A watched video saves the step, a skipped one does not. The last row has no
  // button to press, and a streak of 0 must not become negative.
  const struct {
    int before;
    double wait;
    const char *ads, *choice;
    int after;
  } kCases[] = {
      {3, 6, "reward", "PopupLose.OnNoThanks", 2},
      {3, 6, "reward", "PopupLose.OnRewardVideo", 3},
      {5, 3, "reward", "PopupLose.OnRewardVideo", 5},
      {3, 3, "skip", "PopupLose.OnRewardVideo", 2},
      {0, 3, "reward", nullptr, 0},
  };
  for (const auto& [before, wait, ads, choice, after] : kCases) {
    SCOPED_TRACE(testing::Message() << before << " " << wait << " " << ads);
    StartSparring();
    RunCommand(*driver, std::string("ads ") + ads);
    Streak() = before;
    GiveUp();
    WaitForPopup("PopupLose");
    Step(wait);
    // Trying again is offered at once only when there is no streak to lose; otherwise the player
    // has to choose first.
    EXPECT_EQ(CanTap("PopupLose.ButtonTryAgain"), before == 0);
    if (choice) Tap(choice);
    Step(5);
    EXPECT_EQ(Streak(), after);
  }
}

TEST_F(StoryMatch, TheRatingIsAskedForAfterAnEvenWinFromLevelFiveOn) {
  // The win itself is counted before the question: 1 earlier win makes 2, which is even, and 2
  // make 3, which is not. Level 4 does not ask even after its second win.
  for (const auto& [level, winsBefore, asks] : {std::tuple{5, 1, true}, {5, 2, false}, {4, 1, false}}) {
    StartSparring(Veteran().EasyLevel(level).Set("countWin", winsBefore), level);
    Win();
    Step(8);
    EXPECT_EQ(Look().HasPopup("PopupRating"), asks) << level << " " << winsBefore;
  }
}

}  // namespace
}  // namespace astrion

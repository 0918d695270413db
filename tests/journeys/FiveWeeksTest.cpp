/*
 * Replays five weeks of visits with a simulated clock and compares the saved game with a ledger
 * after each one. Every helper that collects something taps through the popup and credits the
 * ledger with what should have been paid, so a payment that is missing, doubled or of the wrong
 * size shows up on the same day. The ledger carries over from visit to visit, and the helpers run
 * in the order in which the game offers its popups.
 */
#include <set>

#include "meta/rewards/PopupReward.h"
#include "support/MetaTest.h"

namespace astrion {
namespace {

struct Habit {
  DateTime firstDay;
  bool buysPass;
};

// A player who comes back nearly every day and takes all there is, beside a ledger kept by hand.
class FiveWeeks : public MetaTest, public testing::WithParamInterface<Habit> {
 protected:
  void Credit(Reward reward) { owed[reward.idProduct] += reward.number; }

  // Products that were never credited count as 0, because the map creates them on first access. A
  // failed ASSERT leaves only this helper, so the caller wraps it to stop the test as well.
  void ExpectLedger() {
    const SavedGame saved = Saved();
    ASSERT_EQ(saved.gold, owed[ProductId::gold]);
    ASSERT_EQ(saved.gem, owed[ProductId::gem]);
    ASSERT_EQ(saved.hpItem, owed[ProductId::hpPotion]);
    ASSERT_EQ(saved.manaItem, owed[ProductId::manaPotion]);
    ASSERT_EQ(saved.beanItem, owed[ProductId::bean]);
    for (const Struct_Json::Hero& hero : saved.lstHero)
      ASSERT_EQ(hero.unlocked, heroes.contains(hero.id)) << hero.id;
  }

  void BuyPass() {
    Tap("UIMainMenu.ButtonAstrionPass");
    Tap("PopupAstrionPass.ButtonBuy");
    Credit({ProductId::gold, 5000});
    Credit({ProductId::gem, 50});
  }

  void TakePassReward() {
    TakeReward();
    Credit({ProductId::gold, 1000});
    Credit({ProductId::gem, 20});
  }

  void TakeGift() {
    // The ladder goes by visits, not by days, so a missed day costs no rung. Visit 8 is ladder 2,
    // day 2, and brings hero 2; visit 7 brings 2 * 2000 gold; visit 23 is ladder 4, day 5, and
    // brings 4 * 200 gems.
    const int ladder = visits / 6 + 1, day = visits % 6;
    Tap("ItemDailyGift.ButtonClaim#" + std::to_string(day));
    TakeReward();
    Tap("PopupDailyGift.ButtonClose");

    if (ladder <= 3 && day == 2) {
      heroes.insert(std::array{1, 2, 4}[ladder - 1]);
    } else if (ladder <= 3 && day == 5) {
      heroes.insert(std::array{3, 7, 11}[ladder - 1]);
    } else {
      Credit({day == 5 ? ProductId::gem : ProductId::gold,
              ladder * std::array{500, 2000, 20000, 5000, 10000, 200}[day]});
    }
  }

  // A day away fills the clock.
  void TakeOnlineReward() {
    Tap("UIMainMenu.BtnOnlineRewardClick");
    Tap("PopupRewardOnline.BtnClaimClick");
    Tap("PopupRewardOnline.BtnCloseClick");
    Credit({ProductId::gold, 2880});
    Credit({ProductId::gem, 72});
  }

  void TakeDrawnReward() {
    WaitForPopup("PopupReward");
    // Chance picks this reward, so it is read from the popup, and before the claim closes it.
    Credit(PopupReward::instance->itemRewards[0]->reward);
    TakeReward();
  }

  void SpinAndFinishQuests() {
    Tap("UIMainMenu.ButtonSpin");
    Tap("PopupSpin.ButtonFreeSpin");
    TakeDrawnReward();
    Tap("PopupSpin.ButtonClose");

    Tap("UIMainMenu.ButtonQuest");
    Tap("ItemQuest.ButtonClaim#4");
    TakeReward();
    Credit({ProductId::gold, 500});
    Tap("PopupQuest.ButtonAchievement");
    while (DataManager::instance->ShowRedPoint_QuestAll()) {
      Tap("ItemQuest.ButtonClaim#6");
      TakeDrawnReward();
    }
    Tap("PopupQuest.ButtonClose");
  }

  std::map<int, int> owed;
  std::set<int> heroes{0};
  int visits = 0;
};

TEST_P(FiveWeeks, PayExactlyWhatIsDue) {
  const auto [firstDay, buysPass] = GetParam();
  settings.clock = firstDay;
  Start(Save().PastTutorial().Set(KeyDatas::KEY_IS_RATING, 1));
  for (int day = 0; day < 35; ++day) {
    // Days 4, 13, 22 and 31 are missed, which leaves 31 visits.
    if (day % 9 == 4) continue;
    SCOPED_TRACE(testing::Message() << "day " << day);
    // Each visit is five minutes later in the day than the last, so the pass has just run out on day 30.
    if (day > 0) Restart(firstDay.AddSeconds(day * (kDay + 300)).SecondsSince(DateTime::Now()));

    // A missed day's share is not made up later: 26 visits between day 1 and day 29 bring 26000
    // gold on top of the 5000 from the purchase.
    if (buysPass && day > 0 && day < 30) TakePassReward();
    TakeGift();
    if (buysPass && day == 0) BuyPass();
    // On the first day there has been no absence to be paid for.
    if (day > 0) TakeOnlineReward();
    SpinAndFinishQuests();
    ASSERT_NO_FATAL_FAILURE(ExpectLedger());
    ++visits;
  }
}

// One run crosses the end of February and the other the turn of the year, so that the day count is
// tried over both.
INSTANTIATE_TEST_SUITE_P(, FiveWeeks,
                         testing::Values(Habit{DateTime::Of(2026, 2, 10, 9), false},
                                         Habit{DateTime::Of(2026, 12, 12, 9), true}),
                         [](const auto& info) {
                           return info.param.buysPass ? "WithThePassOverNewYear" : "WithoutThePass";
                         });

}  // namespace
}  // namespace astrion

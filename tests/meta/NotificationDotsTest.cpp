/*
 * Checks which notification dots are lit as quests, gifts, spins and free offers come and go. Each
 * test seeds a save, drives the menu by taps and reads the dots from the live scene tree.
 * ExpectLit compares the running dots with an expected set and gathers the kinds it met, which the
 * first test counts at its end.
 */
#include <set>

#include "core/ui/RedPoint.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "meta/menu/UIMainMenu.h"
#include "support/MetaTest.h"

namespace astrion {
namespace {

using enum RedPointType;

class NotificationDots : public MetaTest {
 protected:
  // Every dot on screen is lit if and only if its kind is among these.
  void ExpectLit(const std::set<RedPointType>& lit, const char* when) {
    Step(0.5);
    for (const RedPoint* dot : Scenes::Root().GetAllInChildren<RedPoint>()) {
      // A dot that is not running is skipped: neither judged nor counted as seen.
      if (!dot->IsRunning()) continue;
      seen.insert(dot->redPointType);
      EXPECT_EQ(dot->imgRedPoint->IsRunning(), lit.contains(dot->redPointType))
          << "dot " << static_cast<int>(dot->redPointType) << " " << when;
    }
  }

  static bool IsOnlineDotLit() {
    return Scenes::Root().GetInChildren<UIMainMenu>()->redPointReward->IsActive();
  }

  // A kind without a running dot would pass ExpectLit unnoticed, so this set is what shows that
  // the expected kinds really turned up.
  std::set<RedPointType> seen;
};

TEST_F(NotificationDots, AreLitExactlyWhileSomethingWaits) {
  auto quests = Struct_Json::Quest::New();
  quests.achievements_Parent[AchievementId::killEnemy].curNumber = 5;
  quests.dailyQuests_Parent[DailyQuestId::passEasy].curNumber = 3;
  Start(Settled()
            .With(quests)
            .With(Struct_Json::SpinData{false})
            .Set(KeyDatas::KEY_GOLD_FREE, 1)
            .Set(KeyDatas::KEY_GEM_FREE, 1));
  Tap("UIMainMenu.ButtonQuest");
  ExpectLit({questAll, quest, achievement}, "at the start");

  Tap("PopupQuest.ButtonAchievement");
  Tap("ItemQuest.ButtonClaim#0");
  TakeReward();
  ExpectLit({questAll, quest, upgradeHero}, "with the achievement's gold");

  // The save began with the spin and both free offers used up, so their dots can light only once
  // the day has turned.
  Restart(kDay);
  ExpectLit({dailyGift, spin, gold_free, gem_free, upgradeHero}, "on a new day, which clears the quests");
  Tap("ItemDailyGift.ButtonClaim#1");
  TakeReward();
  Tap("PopupDailyGift.ButtonClose");
  ExpectLit({spin, gold_free, gem_free, upgradeHero}, "after the gift");

  Tap("UIMainMenu.ButtonSpin");
  Tap("PopupSpin.ButtonFreeSpin");
  TakeReward();
  Tap("PopupSpin.ButtonClose");
  // One spin completes daily quest 4, so the quest dots replace the spin's own.
  Tap("UIMainMenu.ButtonQuest");
  ExpectLit({questAll, quest, gold_free, gem_free, upgradeHero}, "after the spin");
  Tap("ItemQuest.ButtonClaim#4");
  TakeReward();
  ExpectLit({gold_free, gem_free, upgradeHero}, "after the spin's quest");
  EXPECT_EQ(seen.size(), 8u);
}

TEST_F(NotificationDots, TheOnlineRewardsIsLitPastTheHourUntilItIsClaimed) {
  Start(Settled().OnlineSeconds(3000));
  EXPECT_FALSE(IsOnlineDotLit());
  // 3000 and 700 seconds make 3700, just past the 3600 of an hour.
  Step(700);
  EXPECT_TRUE(IsOnlineDotLit()) << "while the menu is in view";
  Restart();
  EXPECT_TRUE(IsOnlineDotLit());
  Tap("UIMainMenu.BtnOnlineRewardClick");
  Tap("PopupRewardOnline.BtnClaimClick");
  EXPECT_FALSE(IsOnlineDotLit());
}

}  // namespace
}  // namespace astrion

/*
 * Checks what the player owns: balances, heroes, the party and bought packs. Rewards go through
 * the Controller's SetReward, which passes them on to the progress store, while spending, party
 * changes and purchases call the store directly. Most results are then read back from the saved
 * game, so a change that is made but not stored fails here too. Restart is used where something
 * has to last into the next run.
 */
#include <gmock/gmock.h>

#include "core/ProgressTest.h"
#include "core/progress/Money.h"
#include "core/rules/Saturate.h"

namespace astrion {
namespace {

using testing::ElementsAre;
using Holdings = ProgressTest;

// A reward of 5 with a factor of 2 adds 10 to one balance. Stamina begins at 3 and may pass that
// mark when it is given as a reward, hence 13. The ids in the last row move none of the six.
TEST_F(Holdings, EachProductReachesItsOwnBalance) {
  const struct {
    std::vector<int> products;
    std::array<int, 6> balances;
  } cases[] = {
      {{0, 30, 35}, {10, 0, 0, 0, 0, 3}},
      {{1, 36, 41}, {0, 10, 0, 0, 0, 3}},
      {{27, 42}, {0, 0, 10, 0, 0, 3}},
      {{28, 43}, {0, 0, 0, 10, 0, 3}},
      {{29, 44}, {0, 0, 0, 0, 10, 3}},
      {{45}, {0, 0, 0, 0, 0, 13}},
      {{-1, 2, 26, 47, 999}, {0, 0, 0, 0, 0, 3}},
  };
  for (const auto& [products, balances] : cases) {
    for (const int product : products) {
      // Each product gets a new store, so a wrong booking can't hide behind the one before it.
      Start();
      Game().SetReward({product, 5}, 2);
      const SavedGame s = Saved();
      EXPECT_EQ((std::array{s.gold, s.gem, s.hpItem, s.manaItem, s.beanItem, s.stamina}), balances)
          << product;
    }
  }
}

TEST_F(Holdings, OnlySevenHeroesComeAsRewards) {
  Start();
  // Hands out the whole product table, three of each, to a player who owns hero 0 alone.
  for (const auto& product : Progress().productData.lstProduct) Game().SetReward({product.id, 1}, 3);
  std::vector<int> owned;
  for (const auto& hero : Saved().lstHero) {
    if (hero.unlocked) owned.push_back(hero.id);
  }
  EXPECT_THAT(owned, ElementsAre(0, 1, 2, 3, 4, 5, 7, 11));
  // Seven heroes were won, and with hero 0 that makes eight. The repeats add nothing to the count.
  EXPECT_EQ(Saved().AchievementCount(AchievementId::summonHero), 8);
}

TEST_F(Holdings, AnOversizedGrantIsDropped) {
  Start();
  // The first amount in each list is the largest one accepted. The second is one too many and is
  // dropped whole, not cut down to the limit.
  for (const int gold : {300001, 300002}) Progress().AddGold(gold);
  for (const int gems : {2401, 2402}) Progress().AddGem(gems);
  // The product is 2 to the power of 32 plus 4, which keeps only the 4 in 32 bits. The size
  // therefore has to be judged before it is narrowed to an int.
  Game().SetReward({ProductId::gold, (1 << 30) + 1}, 4);  // would wrap to 4
  EXPECT_EQ(Saved().gold, 300001);
  EXPECT_EQ(Saved().gem, 2401);
}

TEST_F(Holdings, BalancesAndCountersSaturate) {
  Start(Save().Gold(kIntMax - 1).Items(kIntMax, 0, 0).Stamina(kIntMax).Set("countWin", kIntMax));
  Run(0.1);
  for (const int product : {ProductId::gold, ProductId::hpPotion, ProductId::stamina})
    Game().SetReward({product, 9});
  Game().SaveCountWin();
  // The money label counts up over time and needs this second to arrive.
  Run(1);
  EXPECT_THAT((std::array{Saved().gold, Money::Get().gold, Saved().hpItem, Saved().stamina,
                          Prefs::GetInt("countWin")}),
              testing::Each(kIntMax));
}

TEST_F(Holdings, ASpendIsAllOrNothing) {
  Start(Save().Gold(100).Items(0, 1, 0));
  int offers = 0;
  std::vector<RedPointType> dots;
  // The callback is meant for a refused spend. It runs for the 101 gold that are not there and
  // stays quiet when the 100 are paid, so one offer is counted.
  const Action offerShop{Progress(), [&] { ++offers; }};
  Progress().actRedPoint.Subscribe(Progress(), [&](RedPointType dot) { dots.push_back(dot); });

  EXPECT_FALSE(Progress().SubGold(101, offerShop));
  EXPECT_FALSE(Progress().SubGem(1));
  EXPECT_FALSE(Progress().SubHP(1));
  EXPECT_EQ(Saved().gold, 100);
  EXPECT_TRUE(Progress().SubGold(100, offerShop));
  EXPECT_TRUE(Progress().SubMana(1));
  EXPECT_EQ(Saved().gold + Saved().manaItem, 0);
  EXPECT_EQ(offers, 1);
  EXPECT_THAT(dots, ElementsAre(RedPointType::upgradeHero));
}

TEST_F(Holdings, TheLabelRunsToTheLatestBalance) {
  Start();
  Progress().AddGold(1000);
  EXPECT_EQ(Money::Get().gold, 1000);
  Run(0.2);
  EXPECT_THAT(Money::Get().gold, testing::AllOf(testing::Gt(0), testing::Lt(1000)));
  // This change comes while the label is still counting towards 1000. It has to turn round and end
  // at 300 instead of finishing the old run.
  Progress().SubGold(700);
  Run(0.6);
  EXPECT_EQ(Money::Get().gold, 300);
}

TEST_F(Holdings, TheFreeOfferCoversThePartysDearestUpgrade) {
  // Hero 5 is dearer to upgrade but not in the party, so hero 2 decides. With 390 gold in hand 600
  // are lacking, and the offer adds a fifth to make 720; the 10 gems lacking become 12 in the same
  // way.
  Start(Save().Hero(2, 25).Hero(5, 90).Party(0, kEmptySlot, 2).Gold(390));  // level 26 costs 990 gold or 10
                                                                            // gems
  EXPECT_EQ(Progress().GetGoldReward(), 720);
  EXPECT_EQ(Progress().GetGemReward(), 12);
  // Both prices are now covered, and the offer falls back to fixed amounts.
  Progress().AddGold(600);
  Progress().AddGem(10);
  EXPECT_EQ(Progress().GetGoldReward(), 500);
  EXPECT_EQ(Progress().GetGemReward(), 5);
}

TEST_F(Holdings, ThePartyNeverEmptiesNorHoldsAHeroTwice) {
  Start(Save().Party(3, kEmptySlot, kLockedSlot));
  // Hero 3 is the only one in the party and can't be taken out, and a locked slot takes nobody.
  EXPECT_FALSE(Progress().UnselectHeroFronSlot(0));
  EXPECT_FALSE(Progress().SelectHeroToSlot(2, 5));
  // Choosing a hero who already stands elsewhere moves him and empties his old slot. Asking again
  // for the slot he is in succeeds and changes nothing.
  EXPECT_TRUE(Progress().SelectHeroToSlot(1, 3));
  EXPECT_TRUE(Progress().SelectHeroToSlot(1, 3));
  EXPECT_THAT(Saved().lstHerosSelected, ElementsAre(kEmptySlot, 3, kLockedSlot));
  EXPECT_THAT(Progress().ReturnIDHeroInSlotDefault(), ElementsAre(3, 1));

  Progress().UnlockSlotHero(2);
  EXPECT_TRUE(Progress().SelectHeroToSlot(2, 5));
  // With hero 5 in the newly unlocked slot the party is no longer down to one, so hero 3 may
  // leave.
  EXPECT_TRUE(Progress().UnselectHeroFronSlot(1));
  EXPECT_THAT(Saved().lstHerosSelected, ElementsAre(kEmptySlot, kEmptySlot, 5));
}

TEST_F(Holdings, VideosForAHeroAddUpAcrossRuns) {
  Start();
  // Stops one video short of the number needed. The restart after each shows that the count is
  // stored and not just held in memory.
  for (int video = 1; video < Progress().HeroRow(1).maxVideoForUnlockHero; ++video) {
    EXPECT_FALSE(Progress().SetVideoWatchedForUnlockHero(1));
    Restart();
  }
  EXPECT_TRUE(Progress().SetVideoWatchedForUnlockHero(1));
}

TEST_F(Holdings, APackIsDoubledOnlyTheFirstTime) {
  Start();
  Progress().SetBuyGemPack(3);
  Restart();
  EXPECT_EQ(Progress().ReturnX2GemPack(3), 1);
  // Buying gem pack 3 uses up the doubling of that one pack. Another gem pack and the gold and
  // item packs with the same number keep theirs.
  EXPECT_THAT((std::array{Progress().ReturnX2GemPack(2), Progress().ReturnX2GoldPack(3),
                          Progress().ReturnX2ItemPack(3)}),
              testing::Each(2));
}

}  // namespace
}  // namespace astrion

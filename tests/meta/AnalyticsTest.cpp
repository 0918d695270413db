/*
 * Runs short tap sequences in the menus and compares the analytics they log with an exact list.
 * Each case starts the game from its own save, empties the log, taps, and reads the log again.
 */
#include "support/MetaTest.h"

namespace astrion {
namespace {

using MenuAnalytics = MetaTest;

TEST_F(MenuAnalytics, EachDeedIsLoggedUnderItsOwnName) {
  auto quests = Struct_Json::Quest::New();
  // Puts the daily spin quest at one spin, so that the quest case has a reward to claim.
  quests.dailyQuests_Parent[DailyQuestId::spin].curNumber = 1;
  const Save player = Settled().With(quests).With(Struct_Json::SpinData{false}).Gems(100).OnlineSeconds(4000);
  // A gift not yet claimed opens its popup by itself, which is why these cases begin inside it and
  // not on the main menu.
  const Save giftWaiting = Settled().With(Struct_Json::DailyGift_Json{});
  const std::string claim = "PopupReward.ButtonClaim", video = "PopupReward.ButtonVideoX2Reward";

  // A case holds the save, the taps and the events expected from them. The gold logged is the
  // amount paid: the same daily gift gives 500 when claimed and 2500 with the video. The 100 gems
  // of player cover a slot, while the plain Settled save is led to the question and the shop
  // instead. Opening the gold shop from the hero screen expects no event of its own.
  const struct {
    Save save;
    Names taps, logged;
  } kCases[] = {
      {player, {"UIMainMenu.ButtonCampain"}, {"start_game.bt_campain=1"}},
      {player, {"UIMainMenu.ButtonShop_Gem"}, {"open_shop.icon_shop=1"}},
      {player, {"UIMainMenu.ButtonHero", "CoinManager.ButtonShop_Gold"}, {"start_game.bt_hero=1"}},
      {player,
       {"UIMainMenu.ButtonRating", "PopupRating.BtnClickStar#5", "PopupRating.ButtonYes"},
       {"event_rate.open=3"}},
      {player,
       {"UIMainMenu.ButtonSpin", "PopupSpin.ButtonGemSpin"},
       {"start_game.bt_spin=1", "BuyHeroGem.gem_out_spin=5"}},
      {player,
       {"UIMainMenu.ButtonQuest", "ItemQuest.ButtonClaim#4", video},
       {"start_game.bt_quest=1", "open_ads.x2_reward_quest=1", "gold_gem_in_out.gold_in_quest=2500"}},
      {player,
       {"UIMainMenu.BtnOnlineRewardClick", "PopupRewardOnline.BtnClaimClick"},
       {"event_timereward.Claim=1"}},
      {player,
       {"UIMainMenu.BtnOnlineRewardClick", "PopupRewardOnline.RewardX2Click"},
       {"event_timereward.ClaimVideo=1"}},
      {player,
       {"AnimHeroInSlot_Main.ButtonUnlockSlot#1", "PopupBuy.ButtonYes"},
       {"gold_gem_in_out.gem_out_unlock_slot=100"}},
      {Settled(),
       {"AnimHeroInSlot_Main.ButtonUnlockSlot#1", "PopupBuy.ButtonYes", "PopupQuestion.ButtonYes"},
       {"open_shop.unlock_slot=1"}},
      {player,
       {"UIMainMenu.ButtonHero", "ItemHero.ButtonClick#1", "UIHero.ButtonBuy_Video"},
       {"start_game.bt_hero=1", "open_ads.buy_hero=1"}},
      {player,
       {"UIMainMenu.BtnChallengeClick", "UIChallenge.ButtonEndless", "UIEndlessMode.ButtonWatchVideoToFight"},
       {"start_game.bt_challenge=1", "open_ads.power_up_fighting=1"}},
      {giftWaiting, {"ItemDailyGift.ButtonClaim#0", claim}, {"gold_gem_in_out.gold_in_daily=500"}},
      {giftWaiting,
       {"ItemDailyGift.ButtonClaim#0", video},
       {"open_ads.x2_reward_daily=1", "gold_gem_in_out.gold_in_daily=2500"}},
  };
  for (const auto& [save, taps, logged] : kCases) {
    SCOPED_TRACE(taps.back());
    Start(save);
    // Puts the state back to a known value, so that a case does not depend on what came before it.
    Controller::instance->stateGamePlay = STATE_GAMEPLAY::NONE;
    // Throws away what was logged while starting, since the comparison below also fails on an
    // extra event.
    TakeLogged();
    TapThrough(taps);
    EXPECT_EQ(TakeLogged(), logged);
  }
}

}  // namespace
}  // namespace astrion

/*
 * Carries a reward from the popup that shows it to the player's stock. `ClaimOrMultiply` opens
 * `PopupReward` with up to two actions built from the offer: one pays it as it is, the other shows
 * a video and pays a multiple. Both end in `Pay`, which closes the popup, settles what was owed,
 * grants and logs each reward, and calls the opener back last.
 */
#include "meta/rewards/Claim.h"

#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/OwedRewards.h"
#include "core/rules/Saturate.h"
#include "core/tables/Strings.h"
#include "engine/ui/Label.h"
#include "meta/rewards/PopupReward.h"

namespace astrion {
namespace {

constexpr int kDouble = 2;

void LogIncome(Reward reward, int multiple, const std::string& source) {
  // Only gold and gems are logged. With the source "quest", 500 gold paid three times over is
  // logged as 1500 under "gold_in_quest".
  if (source.empty() || reward.idProduct > ProductId::gem) return;
  const std::string currency = reward.idProduct == ProductId::gold ? "gold" : "gem";
  AnalyticManager::Log(Config::GOLD_GEM_IN_OUT,
                       {currency + "_in_" + source, SaturatedProduct(reward.number, multiple)});
}

void Pay(const RewardOffer& offer, int multiple) {
  PopupReward::Dissmiss();
  if (offer.isOwed) OwedRewards::Settle(offer.rewards);
  for (const Reward& reward : offer.rewards) {
    PayInFull(reward, multiple);
    LogIncome(reward, multiple, offer.source);
  }
  offer.claimed(multiple);
}

void PayForVideo(const RewardOffer& offer) {
  const bool tapers = offer.bonus == VideoBonus::tapering;
  // The multiple is read before the watch is saved below, so the save cannot change what this
  // video pays.
  const int multiple = tapers ? TaperingMultiple() : kDouble;
  AnalyticManager::Log(Config::OPEN_ADS, {offer.videoUse, 1});
  if (tapers) AdsManager::Instance->SaveWatchVideoX2();
  Pay(offer, multiple);
  DataManager::instance->SetQuest_Video();
}

// The action runs only while this showing of the popup lasts. Paying ends the showing, so a second tap
// or a video that arrives late gets nothing.
Action DuringThisShowing(std::function<void()> action) {
  // The popup's count goes up each time it is set up. A video asked for in showing 3 finds 4 if
  // the popup has opened again since, and pays nothing.
  return {PopupReward::instance, [showing = PopupReward::instance->Showing(), action = std::move(action)] {
            if (PopupReward::instance && PopupReward::instance->Showing() == showing) action();
          }};
}

void WatchVideo(const RewardOffer& offer) {
  const Action earned = DuringThisShowing([offer] { PayForVideo(offer); });
  AdsManager& ads = *AdsManager::Instance;
  offer.bonus == VideoBonus::tapering ? ads.ShowVideoInGameX2(earned) : ads.ShowVideoInGame(earned);
}

}  // namespace

void ClaimOrMultiply(RewardOffer offer) {
  const auto whileOpen = [&offer](void (*step)(const RewardOffer&)) {
    // Each action holds its own copy of the offer, because the parameter is gone by the time a
    // button is tapped.
    return Action{DataManager::instance, [step, offer] {
                    if (PopupReward::instance) step(offer);
                  }};
  };
  PopupReward::Show(offer.rewards, whileOpen([](const RewardOffer& plain) { Pay(plain, 1); }),
                    offer.bonus == VideoBonus::none ? Action{} : whileOpen(WatchVideo), offer.isShowButtonOk);
  // Opening the popup has just set this label from `AdsManager`, so the other wording must come
  // after `Show`.
  if (offer.bonus == VideoBonus::doubled) PopupReward::instance->txtX2->text = strs::strDoubleReward;
}

int TaperingMultiple() {
  const int frontier = DataManager::instance->Frontier(ModeState::easy);
  // The enum's value is one less than the multiple: a value of 2 pays three times as much.
  return static_cast<int>(AdsManager::Instance->CheckTypeX2Reward(frontier)) + 1;
}

void PayInFull(Reward reward, int multiple) {
  int owed = SaturatedProduct(reward.number, multiple);
  const int instalment = reward.idProduct == ProductId::gold  ? Data::largestGoldGrant
                         : reward.idProduct == ProductId::gem ? Data::largestGemGrant
                                                              : owed;
  // With a limit of 100, 250 is granted as 100, 100 and 50, and 200 as 100 and 100. For other
  // products the limit is the whole amount, so the loop does not run.
  for (; owed > instalment; owed -= instalment)
    Controller::instance->SetReward({reward.idProduct, instalment});
  Controller::instance->SetReward({reward.idProduct, owed});
}

}  // namespace astrion

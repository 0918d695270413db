/*
 * Lays out the gift ladder, offers a day's gift through the shared reward popup, and moves the
 * first lesson of the tutorial along. A row calls `Claim`, and the day is recorded only when the
 * reward has been paid.
 */
#include "meta/rewards/PopupDailyGift.h"

#include "core/progress/DataManager.h"
#include "core/tutorial/TutManager.h"
#include "engine/time/Jobs.h"
#include "meta/rewards/Claim.h"

namespace astrion {
namespace {

constexpr TutState kLesson = TutState::tut_1_DailyGift;

}  // namespace

void PopupDailyGift::Init() {
  BasePopup::Init();
  TutManager::Teach(kLesson, objButtonDay1);
  UpdateGift();
}

void PopupDailyGift::UpdateGift() {
  for (int row = 0; row < std::ssize(itemDailyGifts); ++row) itemDailyGifts[row]->Init(*this, row);
}

void PopupDailyGift::ButtonClose() {
  Dissmiss();
  TutManager::Teach(kLesson);
}

void PopupDailyGift::Claim(Reward gift, Action afterClaim) {
  const auto claimed = [this, afterClaim](int multiple) {
    DataManager::instance->SetClaimDay();
    // The day is recorded first because the row's redraw reads it from `DataManager`.
    Post(afterClaim);
    if (multiple == 1) TutManager::Teach(kLesson, objButtonClose);
  };
  // Gold and gems can be multiplied by a video; products with a higher id, heroes among them, are
  // offered without one.
  ClaimOrMultiply({.rewards = {gift},
                   .bonus = gift.idProduct > ProductId::gem ? VideoBonus::none : VideoBonus::tapering,
                   .videoUse = "x2_reward_daily",
                   .source = "daily",
                   .claimed = {this, claimed}});
}

}  // namespace astrion

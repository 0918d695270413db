#include "meta/rewards/PopupDailyGift.h"

#include "core/progress/DataManager.h"
#include "core/tutorial/TutManager.h"
#include "engine/time/Jobs.h"
#include "meta/rewards/Claim.h"

namespace astrion {
namespace {

void Teach(Node* next) {
  if (TutManager::CheckIsTut(TutState::tut_1_DailyGift))
    TutManager::instance->UpdateTut(next, next != nullptr);
}

}  // namespace

void PopupDailyGift::Init() {
  BasePopup::Init();
  Teach(objButtonDay1);
  for (int row = 0; row < std::ssize(itemDailyGifts); ++row) itemDailyGifts[row]->Init(*this, row);
}

void PopupDailyGift::ButtonClose() {
  Dissmiss();
  Teach(nullptr);
}

void PopupDailyGift::Claim(Reward gift, Action afterClaim) {
  const auto claimed = [this, afterClaim](int multiple) {
    DataManager::instance->SetClaimDay();
    Post(afterClaim);
    if (multiple == 1) Teach(objButtonClose);
  };
  ClaimOrMultiply({.rewards = {gift},
                   .bonus = gift.idProduct > ProductId::gem ? VideoBonus::none : VideoBonus::tapering,
                   .videoUse = "x2_reward_daily",
                   .source = "daily",
                   .claimed = {this, claimed}});
}

}  // namespace astrion

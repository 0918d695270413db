/*
 * Runs the wheel popup from payment to prize. The free, gem and video buttons all end in `Spin`,
 * which has `SpinRewardController` start the turn; `SpinController` then calls back `OnDrawn` when
 * the sector is known and `ShowReward` when the turn ends. `isSpining` guards against overlapping
 * spins, and videos that finish during a turn are counted in `spinsDue` and played out from
 * `AfterClaim`.
 */
#include "meta/wheel/PopupSpin.h"

#include <algorithm>

#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/glue/Config.h"
#include "core/progress/DataManager.h"
#include "core/progress/OwedRewards.h"
#include "core/tutorial/TutManager.h"
#include "engine/base/Random.h"
#include "engine/ui/Label.h"
#include "meta/rewards/Claim.h"
#include "meta/rewards/ItemReward.h"
#include "meta/shop/Spend.h"
#include "meta/wheel/SpinController.h"
#include "meta/wheel/SpinRewardController.h"

namespace astrion {
namespace {

bool IsBeingTaught() { return TutManager::CheckIsTut(TutState::tut_5_TutSpin); }

void Teach(Node* next) { TutManager::Teach(TutState::tut_5_TutSpin, next); }

Reward PrizeOf(int sector) { return {Data::spinDatas.at(sector).idProduct, Data::spinDatas[sector].number}; }

}  // namespace

int PopupSpin::ReturnRewardIndex() {
  // The rates are running totals and must ascend. With 20, 50 and 100, draws of 0 to 19 give
  // sector 0 and a draw of 20 gives sector 1, since `upper_bound` finds the first rate above the
  // draw.
  const int draw = Random::Range(0, Data::spinDatas.back().rate);
  const auto sector = std::ranges::upper_bound(Data::spinDatas, draw, {}, &Struct_Data::SpinData_Data::rate);
  return static_cast<int>(sector - Data::spinDatas.begin());
}

void PopupSpin::Init() {
  BasePopup::Init();
  // A lesson that was left while the wheel turned starts over, so its spin is free again.
  isFreeSpin = DataManager::instance->spinData.isFree || IsBeingTaught();
  SetSpinning(isSpining);
  txtPriceGem->text = std::to_string(priceGemSpin);
  for (int sector = 0; sector < std::ssize(itemSpins); ++sector) itemSpins[sector]->Init(PrizeOf(sector));
  Teach(objButtonFreeSpin);
}

// A spin has been paid for, so closing cuts the turn short and still offers its reward.
void PopupSpin::Hide() {
  BasePopup::Hide();
  _SpinReward->spin->FinishTurn();
}

void PopupSpin::ButtonFreeSpin() {
  if (isSpining) return;
  // Cleared before `Spin`, because starting the turn updates the buttons, and these choose between
  // free and gems by `isFreeSpin`.
  if (std::exchange(isFreeSpin, false)) {
    DataManager::instance->SetFreeSpin(false);
    Spin();
  }
  Teach(nullptr);
}

void PopupSpin::ButtonGemSpin() {
  // The order matters: testing `isSpining` first means no gems are spent while the wheel is
  // turning.
  if (isSpining || !SpendOrOfferShop({ProductId::gem, priceGemSpin}, TYPE_GO_TO_SHOP::SPIN)) return;
  AnalyticManager::Log("BuyHeroGem", {"gem_out_spin", priceGemSpin});
  Spin();
}

void PopupSpin::ButtonVideoSpin() {
  AdsManager::Instance->ShowVideoInGame({this, [this] { SpinForVideo(); }});
}

void PopupSpin::SpinForVideo() {
  AnalyticManager::Log(Config::OPEN_ADS, {"spin", 1});
  // The popup may have been closed while the video played, so it is opened again for the spin just
  // earned.
  if (!IsOpen()) Show();
  DataManager::instance->SetQuest_Video();
  if (isSpining) {
    ++spinsDue;
  } else {
    Spin();
  }
}

void PopupSpin::AfterClaim() {
  Teach(objButtonClose);
  // Starts one due spin per claim. With two due, the second waits until the first one's prize has
  // been claimed and this runs again.
  if (spinsDue == 0 || isSpining) return;
  --spinsDue;
  if (!IsOpen()) Show();
  Spin();
}

void PopupSpin::Spin() {
  AnalyticManager::LogAfterBattle("spin");
  _SpinReward->StartSpin();
  DataManager::instance->SetQuest_Spin();
}

void PopupSpin::ButtonClose() {
  Dissmiss();
  Teach(nullptr);
}

void PopupSpin::SetSpinning(bool value) {
  isSpining = value;
  objPanel->SetActive(value);
  _SpinReward->UpdateButton();
}

// The lesson gives its spin again until the prize has been shown, so only then does it owe one.
void PopupSpin::OnDrawn(int index) {
  isPrizeOwed = !IsBeingTaught();
  if (isPrizeOwed) OwedRewards::Add({PrizeOf(index)});
}

void PopupSpin::ShowReward(int index) {
  // Must precede the claim: `AfterClaim` starts no due spin while `isSpining` is set.
  SetSpinning(false);
  // Outside the lesson `OnDrawn` has already recorded the prize, and adding it here too would owe
  // it twice.
  if (!isPrizeOwed) OwedRewards::Add({PrizeOf(index)});
  ClaimOrMultiply({.rewards = {PrizeOf(index)},
                   .isOwed = true,
                   .bonus = VideoBonus::tapering,
                   .videoUse = "x2_reward_spin",
                   .source = "spin",
                   .claimed = {this, [this](int) { AfterClaim(); }}});
}

}  // namespace astrion

/*
 * Draws one day of the gift ladder and lets the player claim it. `Init` fixes the gift for the
 * row, and `UpdateUI` draws the day as claimed, claimable or still to come from the ladder's saved
 * day. A tap hands the gift to the popup, which calls `AfterClaim` once it has been taken.
 */
#include "meta/rewards/ItemDailyGift.h"

#include "core/flow/Controller.h"
#include "core/looks/Looks.h"
#include "core/popups/PopupRating.h"
#include "core/progress/DataManager.h"
#include "core/tables/Roster.h"
#include "core/tables/Strings.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/rewards/ItemReward.h"
#include "meta/rewards/PopupDailyGift.h"

namespace astrion {
namespace {

void AskForRating() {
  if (Prefs::GetInt(KeyDatas::KEY_IS_RATING) != 0 || Controller::instance->isRate) return;
  PopupRating::Show(PopupRating::GoToStore("open", 2));
}

}  // namespace

void ItemDailyGift::Init(PopupDailyGift& popup, int row) {
  _PopupDailyGift = popup;
  id = row;
  gift = GiftOfDay(row);
  imgIcon->node.SetActive(!gift.idHero);
  if (objHero) objHero->SetActive(gift.idHero.has_value());
  if (gift.idHero) ShowHero(*gift.idHero);
  UpdateUI();
}

bool ItemDailyGift::IsClaimable() const {
  const auto& ladder = DataManager::instance->dailyGift_Json;
  return id == ladder.day && !ladder.isReceived;
}

void ItemDailyGift::UpdateUI() {
  constexpr float kClaimableScale = 1.1f;
  const bool isClaimable = IsClaimable();
  // With the ladder at day 2 and its gift not yet received, rows 0 and 1 are claimed, row 2 is
  // claimable and row 3 is neither. Once it is received, row 2 counts as claimed too.
  const bool isClaimed = !isClaimable && id <= DataManager::instance->dailyGift_Json.day;

  txtDay->text = strs::strDay + std::to_string(Data::dailyGiftDatas.at(id).day);
  txtValue->text = AmountText(gift.reward.number);
  // A hero comes first in this choice, so its amount stays by the name even while the day is
  // claimable.
  txtValue->node.SetParent(gift.idHero ? *valueByHero : isClaimable ? *valueOnButton : *valueAtFoot);
  objClaim->SetActive(isClaimable);
  highlight->SetActive(isClaimable);
  imgBG->node.SetScale(isClaimable ? kClaimableScale : 1);
  objBGClaimed->SetActive(isClaimed);
  objBGDark->SetActive(isClaimed);
  if (objPowerup) objPowerup->SetActive(!isClaimed);
}

void ItemDailyGift::ShowHero(int idHero) {
  txtHeroName->text = DataManager::instance->HeroRow(idHero).name;
  skeleton->SetData(&Looks::Get(Roster::heroes.at(idHero)).skeleton);
  // A routine left from an earlier `Init` would switch off the effect and start the idle animation
  // in the middle of the new run.
  poweringUp.Stop();
  poweringUp = StartRoutine(this, PowerUp());
}

Routine ItemDailyGift::PowerUp() {
  skeleton->Play("power_up", true);
  power_up->SetActive(true);
  co_await Seconds(2);
  power_up->SetActive(false);
  skeleton->Play("Fly_idle", true);
}

void ItemDailyGift::ButtonClaim() {
  if (IsClaimable()) _PopupDailyGift->Claim(gift.reward, {this, [this] { AfterClaim(); }});
}

void ItemDailyGift::AfterClaim() {
  // This redraws without calling `Init`, which would ask for the gift again: with the hero just
  // given now unlocked, the row would show the next locked one.
  UpdateUI();
  // The row decides, not the gift, so a hero day that paid gold or gems asks as well.
  if (IsHeroDay(id)) AskForRating();
}

}  // namespace astrion

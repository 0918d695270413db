/*
 * Changes the player's gold, gems and consumable items, and sizes the free offers. Gold and gems
 * share one path: a Currency describes what differs between them, and Grant and Spend both end in
 * ChangeBalance, which updates, reports, stores and displays the balance. Items take the simpler
 * path through ChangeItem. In both paths the record is stored before the labels are told.
 */
#include "core/glue/AnalyticManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/Money.h"
#include "core/progress/RecordStore.h"
#include "core/rules/Saturate.h"
#include "engine/time/Tween.h"

namespace astrion {

using Struct_Json::GameData;
using Struct_Json::TempHeroStats;

// Holds member pointers instead of values, so one constant per currency serves any GameData or
// TempHeroStats object. A further currency needs one more constant and its fronts, not another
// copy of the logic.
struct DataManager::Currency {
  int GameData::*balance;
  int TempHeroStats::*upgradePrice;
  void (*show)(int);
  const char* userProperty;
  RedPointType freeOfferDot;
  int largestGrant;
  int usualFreeOffer;
};

const DataManager::Currency DataManager::kGold{.balance = &GameData::gold,
                                               .upgradePrice = &TempHeroStats::priceGold,
                                               .show = Money::SetGold,
                                               .userProperty = "user_gold",
                                               .freeOfferDot = RedPointType::gold_free,
                                               .largestGrant = Data::largestGoldGrant,
                                               .usualFreeOffer = 500};

const DataManager::Currency DataManager::kGem{.balance = &GameData::gem,
                                              .upgradePrice = &TempHeroStats::priceGem,
                                              .show = Money::SetGem,
                                              .userProperty = "user_gem",
                                              .freeOfferDot = RedPointType::gem_free,
                                              .largestGrant = Data::largestGemGrant,
                                              .usualFreeOffer = 5};

void DataManager::AddGold(int amount) { Grant(kGold, amount); }
void DataManager::AddGem(int amount) { Grant(kGem, amount); }
bool DataManager::SubGold(int price, const Action& notEnough) { return Spend(kGold, price, notEnough); }
bool DataManager::SubGem(int price, const Action& notEnough) { return Spend(kGem, price, notEnough); }
int DataManager::GetGoldReward() const { return FreeOffer(kGold); }
int DataManager::GetGemReward() const { return FreeOffer(kGem); }

void DataManager::Grant(const Currency& currency, int amount) {
  // A grant above the limit is dropped whole, not cut down to it, and the caller gets no sign of
  // that.
  if (amount > currency.largestGrant) return;
  ChangeBalance(currency, amount);
  actRedPoint.Emit(currency.freeOfferDot);
}

bool DataManager::Spend(const Currency& currency, int price, const Action& notEnough) {
  // A price equal to the balance can be paid. On a refusal the callback runs before the return and
  // the balance stays as it was.
  if (gameData.*currency.balance < price) {
    notEnough();
    return false;
  }
  ChangeBalance(currency, -price);
  return true;
}

void DataManager::ChangeBalance(const Currency& currency, int change) {
  constexpr float kLabelRunSeconds = 0.5f;
  int& balance = gameData.*currency.balance;
  // Copied before the change because balance is a reference; without the copy the tween would
  // start at its own end value.
  const int before = balance;
  AddToCount(balance, change);
  AnalyticManager::LogEventUser(currency.userProperty, balance);
  RecordStore::Store(&gameData);

  TweenInt(this, before, balance, kLabelRunSeconds, currency.show);
  currency.show(balance);  // the tween waits while the game is paused
  // Whether an upgrade is affordable depends on the balance, so this must follow the change, for
  // spending as well as for gains.
  actRedPoint.Emit(RedPointType::upgradeHero);
}

int DataManager::FreeOffer(const Currency& currency) const {
  // Starts at 0, so a party without heroes yields no shortfall and gets the usual offer.
  int dearest = 0;
  for (const int idHero : gameData.lstHerosSelected) {
    // Empty and locked slots hold negative marks, which must not be used as hero ids.
    if (idHero >= 0) dearest = std::max(dearest, StatsOf(idHero).*currency.upgradePrice);
  }
  const int shortfall = dearest - gameData.*currency.balance;
  // Covers the gap to the dearest upgrade in the party and a fifth more: for a price of 1000 and a
  // balance of 400, the gap is 600 and the offer about 720.
  return shortfall > 0 ? ShareOf(1.2f, shortfall) : currency.usualFreeOffer;
}

void DataManager::AddHP(int number) { ChangeItem(gameData.hpItem, number, Money::SetHPItem); }
void DataManager::AddMana(int number) { ChangeItem(gameData.manaItem, number, Money::SetManaItem); }
void DataManager::AddBean(int number) { ChangeItem(gameData.beanItem, number, Money::SetBeanItem); }
bool DataManager::SubHP(int number) { return ChangeItem(gameData.hpItem, -number, Money::SetHPItem); }
bool DataManager::SubMana(int number) { return ChangeItem(gameData.manaItem, -number, Money::SetManaItem); }
bool DataManager::SubBean(int number) { return ChangeItem(gameData.beanItem, -number, Money::SetBeanItem); }

bool DataManager::ChangeItem(int& count, int change, void (*show)(int)) {
  // Tests the sum before touching the count, so a refused spend changes nothing: 3 items less 5
  // would be -2, and the result is false with the 3 still there.
  if (SaturatedSum(count, change) < 0) return false;
  AddToCount(count, change);
  // count refers to a member of gameData, so storing that record saves the new number.
  RecordStore::Store(&gameData);
  show(count);
  return true;
}

}  // namespace astrion

/*
 * Carries out purchases and remembers which offers are owned. Each purchase goes through
 * `NotePurchase`, then grants its contents or sets its flag. The starter pack is recorded in
 * `DataManager`, the other packs and the ad removal as flags in `Prefs`.
 */
#include "meta/shop/Offers.h"

#include <span>

#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/progress/DataManager.h"
#include "engine/store/Prefs.h"

namespace astrion::Offers {
namespace {

// The starter pack's flag is in a record of its own instead.
const char* FlagOf(Pack pack) {
  if (pack == Pack::astrion) return KeyDatas::KEY_ASTRION_PACK;
  // A starter pack would end up with the flag for all heroes here, so `IsOwned` and `Buy` deal
  // with it before they call this.
  return pack == Pack::gravik ? KeyDatas::KEY_GRAVIK_PACK : KeyDatas::KEY_UNLOCK_ALL_HERO;
}

void Grant(std::span<const Reward> rewards) {
  for (const Reward& reward : rewards) Controller::instance->SetReward(reward);
}

void Unlock(std::span<const int> heroes) {
  for (const int idHero : heroes) DataManager::instance->UnlockHero(idHero);
}

void GrantContents(Pack pack) {
  switch (pack) {
    case Pack::starter: return Grant(Data::starterDatas);
    case Pack::astrion: return Unlock(kAstrionHeroes);
    case Pack::gravik: return Unlock(kGravikHeroes);
    case Pack::allHeroes: return DataManager::instance->UnLockAllHero();
  }
}

}  // namespace

void NotePurchase() {
  Prefs::SetInt(KeyDatas::KEY_BUY_IAP, 1);
  AdsManager::Instance->DestroyBanner();
}

bool IsOwned(Pack pack) {
  if (pack == Pack::starter) return DataManager::instance->packsBuyOneTimes.starter;
  return Prefs::GetInt(FlagOf(pack)) == 1;
}

void Buy(Pack pack) {
  DataManager& progress = *DataManager::instance;
  NotePurchase();
  GrantContents(pack);
  if (pack == Pack::starter) {
    progress.SetBuyPackBuyOneTimesSuccess(PackBuyOneTimesState::starter);
  } else {
    Prefs::SetInt(FlagOf(pack), 1);
  }
  // Raised last, so that listeners who ask `IsOwned` find the pack already recorded.
  progress.actionShowPack.Emit();
}

void BuyPass() {
  NotePurchase();
  DataManager::instance->SetBuyAstrionPass();
  Grant(Data::astrionPass_OneTimes);
}

// This is true only after `BuyAdRemoval`. Other purchases set `KEY_BUY_IAP` and destroy the
// banner, but leave this flag alone.
bool AreAdsRemoved() { return Prefs::GetInt(KeyDatas::KEY_REMOVE_ADS) == 1; }

void BuyAdRemoval() {
  NotePurchase();
  Prefs::SetInt(KeyDatas::KEY_REMOVE_ADS, 1);
}

}  // namespace astrion::Offers

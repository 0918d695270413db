/*
 * Remembers what the player has bought: the timed pass, the one-time pack and the packs whose
 * first purchase counts double. The pass is kept as a start moment and a length in seconds, and is
 * active while the time since the start is below that length. ResetAstrionPass sets the length to
 * 0, which ends the pass whatever its start.
 */
#include "core/progress/DataManager.h"
#include "core/progress/RecordStore.h"
#include "core/rules/Calculator.h"
#include "engine/time/DateTime.h"

namespace astrion {

using RecordStore::Store;

void DataManager::SetBuyAstrionPass() {
  astrionPass = {.second = Calculator::ReturnDayToSecond(Data::astrionPassData.day),
                 .time = DateTime::Now().Ticks()};
  Store(&astrionPass);
}

void DataManager::ResetAstrionPass() {
  astrionPass.second = 0;
  Store(&astrionPass);
}

bool DataManager::CheckShowPopupAstrionPassActive() const {
  return astrionPass.second > 0 && Calculator::ReturnTimeToSecond(astrionPass.time) < astrionPass.second;
}

void DataManager::SetBuyPackBuyOneTimesSuccess(PackBuyOneTimesState pack) {
  // Only the starter pack has a flag; for another value the record is stored unchanged.
  if (pack == PackBuyOneTimesState::starter) packsBuyOneTimes.starter = true;
  Store(&packsBuyOneTimes);
}

void DataManager::SetBuyGoldPack(int pack) {
  x2PackAfterBuy.gold.at(pack) = true;
  Store(&x2PackAfterBuy);
}

void DataManager::SetBuyItemPack(int pack) {
  x2PackAfterBuy.item.at(pack) = true;
  Store(&x2PackAfterBuy);
}

void DataManager::SetBuyGemPack(int pack) {
  x2PackAfterBuy.gem.at(pack) = true;
  Store(&x2PackAfterBuy);
}

// Gives 2 until the pack is marked as bought and 1 from then on, so a purchase must read its
// multiplier before SetBuyGoldPack runs. The item and gem packs work alike.
int DataManager::ReturnX2GoldPack(int pack) const { return x2PackAfterBuy.gold.at(pack) ? 1 : 2; }
int DataManager::ReturnX2ItemPack(int pack) const { return x2PackAfterBuy.item.at(pack) ? 1 : 2; }
int DataManager::ReturnX2GemPack(int pack) const { return x2PackAfterBuy.gem.at(pack) ? 1 : 2; }

}  // namespace astrion

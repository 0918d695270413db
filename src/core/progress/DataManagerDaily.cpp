/*
 * Rolls the player's records over when the date changes and tells which daily offers still deserve
 * a red dot. OnNextDay drives it: CheckNextDay decides, then the refreshers renew the spin, the
 * gift, the quests and the play allowances. State is written before a red point is announced,
 * because the ShowRedPoint methods read that same state.
 */
#include "core/progress/DataManager.h"
#include "core/progress/RecordStore.h"
#include "core/rules/Saturate.h"
#include "engine/store/Prefs.h"
#include "engine/time/DateTime.h"

namespace astrion {

using RecordStore::Store;

bool DataManager::OnNextDay() {
  if (!CheckNextDay()) return false;
  OnRefreshFreeSpin();
  RefreshDailyGift();
  RefreshDailyQuest();
  RefreshEndlessMode();
  RefreshPurify();
  RefreshFreeGoldGem();
  return true;
}

// Saves the current moment whenever it returns true, so the call uses the day up: a second call on
// the same date returns false, and refreshers that had not run by then would wait for the next
// day.
bool DataManager::CheckNextDay() {
  const DateTime now = DateTime::Now();
  const DateTime last = DateTime::FromTicks(nextDay.time);
  // Each part of the date counts alone, so a clock that was once set far ahead does not stop the days.
  if (now.Year() <= last.Year() && now.Month() <= last.Month() && now.Day() <= last.Day()) return false;
  nextDay.time = now.Ticks();
  Store(&nextDay);
  return true;
}

void DataManager::SetFreeSpin(bool value) {
  spinData.isFree = value;
  Store(&spinData);
  actRedPoint.Emit(RedPointType::spin);
}

void DataManager::OnRefreshFreeSpin() { SetFreeSpin(true); }

void DataManager::SetClaimDay() {
  dailyGift_Json.isReceived = true;
  Store(&dailyGift_Json);
  actRedPoint.Emit(RedPointType::dailyGift);
}

void DataManager::RefreshDailyGift() {
  // Days count from 0: with seven gifts, days 0 to 5 take this branch and day 6 starts the cycle
  // over.
  if (dailyGift_Json.day < Data::dailyGiftDays - 1) {
    RefreshDayWhenNextDay();
  } else {
    ResetDailyGiftWhenTickFullDay();
  }
  actRedPoint.Emit(RedPointType::dailyGift);
}

// A gift that was not claimed is offered again.
void DataManager::RefreshDayWhenNextDay() {
  if (!dailyGift_Json.isReceived) return;
  ++dailyGift_Json.day;
  dailyGift_Json.isReceived = false;
  Store(&dailyGift_Json);
}

void DataManager::ResetDailyGiftWhenTickFullDay() {
  // Fields not named here go back to their default values.
  dailyGift_Json = {.isResetDailyWhenTickFullDay = true};
  Store(&dailyGift_Json);
  const int multiplier = Prefs::GetInt(KeyDatas::key_reset_dailyreward, 1);
  // An absent multiplier reads as 1, so the first full cycle stores 2 and the second stores 3.
  Prefs::SetInt(KeyDatas::key_reset_dailyreward, SaturatedSum(multiplier, 1));
}

void DataManager::RefreshFreeGoldGem() {
  Prefs::SetInt(KeyDatas::KEY_GOLD_FREE, 0);
  Prefs::SetInt(KeyDatas::KEY_GEM_FREE, 0);
  Broadcast({RedPointType::gold_free, RedPointType::gem_free});
}

bool DataManager::ShowRedPoint_DailyGift() const { return !dailyGift_Json.isReceived; }
bool DataManager::ShowRedPoint_Spin() const { return spinData.isFree; }
// An absent key reads as 0 as well, so a new player sees the dot at once.
bool DataManager::ShowRedPoint_GoldFree() const { return Prefs::GetInt(KeyDatas::KEY_GOLD_FREE) == 0; }
bool DataManager::ShowRedPoint_GemFree() const { return Prefs::GetInt(KeyDatas::KEY_GEM_FREE) == 0; }

}  // namespace astrion

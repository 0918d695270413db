/*
 * Shows the whole days left on an active pass and counts down to midnight. `GetTime` works out
 * both and starts `CoolDownTime`, which closes the popup when it reaches zero.
 */
#include "meta/shop/PassPopups.h"

#include "core/progress/DataManager.h"
#include "core/rules/Calculator.h"
#include "core/tables/Strings.h"
#include "core/ui/Utilss.h"
#include "engine/time/DateTime.h"

namespace astrion {
namespace {

constexpr int kSecondsInDay = 86400;

// A whole day reads 00:00:00.
std::string secondsToString(int seconds) { return Utilss::ConvertStringToTime(seconds % kSecondsInDay); }

}  // namespace

void PopupAstrionPassActive::GetTime() {
  // An older countdown would write to the same label and close the popup at its own end.
  CheckDelayTime.Stop();
  txtNextSendingTime->text = strs::strTimeDefault;
  const auto& pass = DataManager::instance->astrionPass;
  const int secondsLeft = pass.second - Calculator::ReturnTimeToSecond(pass.time);
  if (secondsLeft <= 0) return;

  // Part of a day is dropped: 200000 seconds show as 2, and less than 86400 as 0.
  txtRemainingTime->text = std::to_string(secondsLeft / kSecondsInDay);
  // At 23:00 the day is 82800 seconds old, which leaves 3600 to count.
  const DateTime now = DateTime::Now();
  CheckDelayTime =
      StartRoutine(this, CoolDownTime(kSecondsInDay - static_cast<int>(now.SecondsSince(now.Date()))));
}

Routine PopupAstrionPassActive::CoolDownTime(int secondsToMidnight) {
  for (; secondsToMidnight > 0; --secondsToMidnight) {
    txtNextSendingTime->text = secondsToString(secondsToMidnight);
    co_await Seconds(1);
  }
  txtNextSendingTime->text = strs::strTimeDefault;
  Dissmiss();
}

}  // namespace astrion

/*
 * Advances the online-time clock and its earnings, and signals each change. `SetTime` pays for a
 * period as the clock lands on it; `Skip` may jump over several, so it recomputes the totals.
 */
#include "core/progress/TimeReward.h"

#include "core/rules/Saturate.h"
#include "core/tables/Data.h"
#include "engine/base/PerRun.h"

namespace astrion::Struct_Data {
namespace {

constexpr int kGoldPerPeriod = 2;

}  // namespace

TimeReward::Signals& TimeReward::Events() { return PerRun<Signals>(); }

bool TimeReward::IsRunning() const { return _time < Data::fullTime; }

void TimeReward::SetTime(int seconds) {
  _time = std::clamp(seconds, 0, Data::fullTime);
  // Zero is a multiple of every period and would otherwise pay out.
  if (seconds <= 0) return;

  if (seconds % Data::timeGold == 0) {
    AddToCount(gold, kGoldPerPeriod);
    Events().OnChangeGoldReward.Emit();
  }
  if (seconds % Data::timeGem == 0) {
    AddToCount(gem, 1);
    Events().OnChangeGemReward.Emit();
  }
  if (seconds == Data::timeClaim) Events().OnChangeTime.Emit();
  if (!IsRunning()) Events().OnTimeRewardLimit.Emit();
}

void TimeReward::Skip(int seconds) {
  SetTime(SaturatedSum(_time, seconds));
  // Dividing first drops the unfinished period: three and a half periods earn 6 gold.
  gold = _time / Data::timeGold * kGoldPerPeriod;
  gem = _time / Data::timeGem;
}

}  // namespace astrion::Struct_Data

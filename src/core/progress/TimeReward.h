#pragma once

#include "core/progress/KeyDatas.h"
#include "engine/base/Signal.h"

namespace astrion {
namespace Struct_Data {

// The online-time clock: the seconds since its reward was last claimed, and what they have earned.
struct TimeReward {
  static constexpr auto key = KeyDatas::key_time_reward;

  struct Signals {
    Signal<> OnChangeGoldReward, OnChangeGemReward;
    Signal<> OnChangeTime;       // the reward has become claimable
    Signal<> OnTimeRewardLimit;  // the clock is full
  };
  // Shared by all clocks, since a claim replaces the record.
  static Signals& Events();

  int gold = 0, gem = 0;
  int _time = 0;

  int time() const { return _time; }
  // Pays out when the clock lands on a full period.
  void SetTime(int seconds);
  // Moves the clock by any amount and works the reward out afresh.
  void Skip(int seconds);
  bool IsRunning() const;
};

}  // namespace Struct_Data

using Struct_Data::TimeReward;

}  // namespace astrion

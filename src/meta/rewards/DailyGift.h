#pragma once

#include <optional>

#include "core/tables/Reward.h"

namespace astrion {

struct DailyGift {
  Reward reward;
  std::optional<int> idHero = {};  // when the reward is a hero
};

// Whether this row of the ladder brings a hero, for as long as one of its heroes is locked.
bool IsHeroDay(int row);

// What a row of the ladder gives as things stand. Every ladder that has ended raises the amounts.
DailyGift GiftOfDay(int row);

}  // namespace astrion

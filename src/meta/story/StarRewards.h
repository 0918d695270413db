#pragma once

#include <optional>

#include "core/flow/Flow.h"
#include "core/tables/Reward.h"

// Each difficulty's ladder of rewards for the stars won in it, claimed in order.
namespace astrion::StarRewards {

int Needed(ModeState difficulty, int row);
// A hero who is already owned gives way to gold.
Reward RewardAt(ModeState difficulty, int row);
bool IsClaimed(ModeState difficulty, int row);
// Empty once the whole ladder is claimed.
std::optional<int> NextRow(ModeState difficulty);
bool CanClaim(ModeState difficulty);

}  // namespace astrion::StarRewards

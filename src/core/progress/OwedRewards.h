#pragma once

#include <vector>

#include "core/tables/Reward.h"

// Rewards that the store already shows as paid for or won, while a wheel or a popup still holds them back.
// They are stored too, so that a game that ends in between pays them at its next start.
namespace astrion::OwedRewards {

// In the frame of the spend or the mark.
void Add(const std::vector<Reward>& rewards);
// In the frame of the grant.
void Settle(const std::vector<Reward>& rewards);
// What an earlier run left unpaid, which the caller grants.
std::vector<Reward> TakeAll();

}  // namespace astrion::OwedRewards

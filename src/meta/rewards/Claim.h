#pragma once

#include <string>
#include <vector>

#include "core/tables/Reward.h"
#include "engine/base/Callback.h"

namespace astrion {

// What watching a video does for a reward.
enum class VideoBonus {
  none,
  tapering,  // five, then three, then two times as much; always two from the middle of the story
  doubled,
};

struct RewardOffer {
  std::vector<Reward> rewards;
  // They stand in `OwedRewards`, and the claim settles them.
  bool isOwed = false;
  VideoBonus bonus = VideoBonus::none;
  // What the watched video is logged as: "x2_reward_spin".
  std::string videoUse = {};
  // With "spin", gold and gems are logged as "gold_in_spin" and "gem_in_spin". Empty logs nothing.
  std::string source = {};
  // An OK button at once, in place of the claim button.
  bool isShowButtonOk = false;
  // The opener's own bookkeeping, after the grant. The multiple is 1 for a plain claim.
  Callback<int> claimed = {};
};

// Shows the rewards, and pays them once: as they are for a claim, or multiplied after a video.
// It closes the popup, and logs and counts the video.
void ClaimOrMultiply(RewardOffer offer);

// What a tapering video would multiply a reward by now.
int TaperingMultiple();

// Grants a reward of any size: gold and gems beyond the limit of one grant come in instalments.
void PayInFull(Reward reward, int multiple = 1);

}  // namespace astrion

#pragma once

#include "engine/base/Color.h"

namespace astrion {

class Node;

// Draw orders about the fighters' 0. Skills pass behind them, so that a beam never hides its victim.
inline constexpr int kSkillOrder = -10;
inline constexpr int kChargeOrder = 10;
inline constexpr int kShieldOrder = 20;
inline constexpr int kSparkOrder = 30;

void BuildHitSpark(Node& root);
void AddWallImpact(Node& fighter, Color glow);

}  // namespace astrion

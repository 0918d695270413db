#pragma once

namespace astrion {

class Node;

// Draw orders in the world, in front of the fighters.
inline constexpr int kSkillOrder = 20;
inline constexpr int kSparkOrder = 30;

void BuildHitSpark(Node& root);

}  // namespace astrion

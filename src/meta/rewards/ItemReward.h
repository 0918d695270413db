#pragma once

#include <span>

#include "core/tables/Reward.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"

namespace astrion {

class Image;
class Label;

// A product's picture; a fighter's is its portrait.
Sprite ProductPicture(int idProduct);
// "x500".
std::string AmountText(int number);

// A cell that shows one reward: its picture and its amount.
class ItemReward : public Component {
 public:
  void Init(Reward shown);

  Reward reward;
  Ref<Image> imgIcon;
  Ref<Label> txtNumber;
};

// Gives each cell the reward at its position, and hides the cells that are left over.
void ShowRewards(std::span<const Ref<ItemReward>> cells, std::span<const Reward> rewards);

}  // namespace astrion

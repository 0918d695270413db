/*
 * Turns rewards into what the player sees, a picture and an amount, for the popups that list them.
 * `ShowRewards` fills a fixed set of cells from a list through `ItemReward::Init`.
 */
#include "meta/rewards/ItemReward.h"

#include "core/progress/DataManager.h"
#include "core/tables/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace astrion {

Sprite ProductPicture(int idProduct) {
  return Sprite::Load(DataManager::instance->ProductRow(idProduct).uiPath);
}

std::string AmountText(int number) { return strs::strX + std::to_string(number); }

void ItemReward::Init(Reward shown) {
  reward = shown;
  txtNumber->text = AmountText(reward.number);
  imgIcon->sprite = ProductPicture(reward.idProduct);
}

void ShowRewards(std::span<const Ref<ItemReward>> cells, std::span<const Reward> rewards) {
  // The loop runs over the cells, so with four cells and two rewards the last two are hidden, and
  // rewards beyond the last cell are not shown.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i]->node.SetActive(i < rewards.size());
    if (i < rewards.size()) cells[i]->Init(rewards[i]);
  }
}

}  // namespace astrion

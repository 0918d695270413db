/*
 * Fills each row of the star reward list from its place in the chosen difficulty's ladder.
 */
#include "meta/story/PopupStarReward.h"

#include "core/flow/Controller.h"
#include "engine/ui/Label.h"
#include "meta/rewards/ItemReward.h"
#include "meta/story/StarRewards.h"

namespace astrion {

void ItemStarReward::Init(int id) {
  const ModeState difficulty = Controller::instance->modeStateSelected;
  txtNumberNeed->text = std::to_string(StarRewards::Needed(difficulty, id));
  prize->Init(StarRewards::RewardAt(difficulty, id));
  objFill->SetActive(StarRewards::IsClaimed(difficulty, id));
  // NextRow is empty once everything is claimed, and an empty optional equals no id, so no row is
  // marked.
  objNext->SetActive(StarRewards::NextRow(difficulty) == id);
}

void PopupStarReward::UpdateUI() {
  for (int id = 0; ItemStarReward * row : itemStarRewards) row->Init(id++);
}

}  // namespace astrion

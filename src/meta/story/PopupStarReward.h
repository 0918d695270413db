#pragma once

#include <vector>

#include "core/ui/BasePopup.h"

namespace astrion {

class ItemReward;
class Label;

// One rung of the chosen difficulty's ladder.
class ItemStarReward : public Component {
 public:
  void Init(int id);

  Ref<Label> txtNumberNeed;
  Ref<ItemReward> prize;
  Ref<Node> objFill;  // the mark of a claimed reward
  Ref<Node> objNext;  // and of the one that comes next
};

// Lists the star rewards. They are claimed from the level list, not here.
class PopupStarReward : public Popup<PopupStarReward> {
 public:
  static void Show() { Open().UpdateUI(); }

  void ButtonClose() { Dissmiss(); }

  std::vector<Ref<ItemStarReward>> itemStarRewards;

 private:
  void UpdateUI();
};

}  // namespace astrion

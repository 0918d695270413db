#pragma once

#include <vector>

#include "core/ui/BasePopup.h"
#include "meta/rewards/ItemDailyGift.h"

namespace astrion {

// The six-day ladder of gifts: one for each day on which the player claims.
class PopupDailyGift : public Popup<PopupDailyGift> {
 public:
  static void Show() { Open(); }

  void Init() override;
  void ButtonClose();
  // Offers a day's gift. `afterClaim` runs in the frame after it has been taken.
  void Claim(Reward gift, Action afterClaim);

  std::vector<Ref<ItemDailyGift>> itemDailyGifts;
  Ref<Node> objButtonDay1, objButtonClose;

 private:
  void UpdateGift();
};

}  // namespace astrion

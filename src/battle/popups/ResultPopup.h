#pragma once

#include <span>
#include <vector>

#include "core/tables/Reward.h"
#include "core/ui/BasePopup.h"
#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "engine/time/Ease.h"

// What the popups at the end of a match have in common.
namespace astrion {

class ItemReward;

// The places where a result's rewards are shown.
class RewardRows {
 public:
  // Shows as many as there are cells for, and grants those.
  void UpdateUI(std::span<const Reward> list);
  // Shows each amount with so many times itself added. Granting that is up to the caller.
  void UpdateUIX2(int extra) const;
  std::span<const Reward> Rewards() const { return rewards; }

  std::vector<Ref<ItemReward>> cells;

 private:
  std::vector<Reward> rewards;
};

void TakeBannerDown();

// A popup that takes the banner with it when it is dismissed.
template <class T>
class BannerPopup : public Popup<T> {
 public:
  static void Dissmiss() {
    Popup<T>::Dissmiss();
    TakeBannerDown();
  }
  static void Dismiss() { Dissmiss(); }
};

// Activates a node and grows it from nothing.
void PopIn(Node& node, Ease ease = Ease::OutBack);
// Runs a button's way out of the battle, and takes the banner down.
void LeaveBy(const Action& way);
void GoToMainMenu();
void GoToHeroScreen();

// Reports gold or gems as won in a match; other products are not reported.
void LogWinnings(Reward reward);
// Asks for a rating after every second win, once the selected level has reached `firstLevel`.
void AskForRatingIfDue(int firstLevel);

}  // namespace astrion

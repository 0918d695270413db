/*
 * Shows and grants what a finished match pays, and holds the small steps its popups share for
 * leaving, reporting and asking for a rating. UpdateUI has to run before UpdateUIX2, which redraws
 * from the rewards the first one kept.
 */
#include "battle/popups/ResultPopup.h"

#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/popups/PopupRating.h"
#include "core/progress/KeyDatas.h"
#include "engine/store/Prefs.h"
#include "meta/rewards/ItemReward.h"

namespace astrion {

void RewardRows::UpdateUI(std::span<const Reward> list) {
  list = list.first(std::min(list.size(), cells.size()));
  rewards.assign(list.begin(), list.end());
  ShowRewards(cells, rewards);
  for (const Reward& reward : rewards) Controller::instance->SetReward(reward);
}

void RewardRows::UpdateUIX2(int extra) const {
  // The kept list was cut to the number of cells, so the index fits both. With an extra of 2, a
  // reward of 50 shows as 150.
  for (std::size_t i = 0; i < rewards.size(); ++i)
    cells[i]->Init({rewards[i].idProduct, (extra + 1) * rewards[i].number});
}

void TakeBannerDown() { AdsManager::Instance->DestroyBanner(); }

void PopIn(Node& node, Ease ease) {
  // Shrunk before it is activated, so that it is never seen at full size first.
  node.SetScale(0);
  node.SetActive(true);
  TweenScale(node, 1, 0.25f).SetEase(ease);
}

void LeaveBy(const Action& way) {
  way();
  TakeBannerDown();
}

void GoToMainMenu() { Controller::instance->LoadScene(SceneState::main, ScreenState::none); }

void GoToHeroScreen() {
  Controller::instance->isShowMenu = false;
  GoToMainMenu();
}

void LogWinnings(Reward reward) {
  const bool isGold = reward.idProduct == ProductId::gold;
  if (!isGold && reward.idProduct != ProductId::gem) return;
  AnalyticManager::Log(Config::GOLD_GEM_IN_OUT,
                       {isGold ? "gold_in_win_level" : "gem_in_win_level", reward.number});
}

void AskForRatingIfDue(int firstLevel) {
  const Controller& controller = *Controller::instance;
  const bool hasRated = controller.isRate || Prefs::GetInt(KeyDatas::KEY_IS_RATING) != 0;
  // With a first level of 10 and level 12 selected, a count of 4 asks and 5 does not.
  if (hasRated || controller.levelGameSelected < firstLevel || controller.countWin % 2 != 0) return;
  PopupRating::Show(PopupRating::GoToStore("open", 1));
}

}  // namespace astrion

#include "battle/popups/ResultPopup.h"

#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/popups/PopupRating.h"
#include "core/progress/DataManager.h"
#include "core/tables/Strings.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace astrion {

void RewardRows::ShowAndGrant(std::span<const Reward> list) {
  list = list.first(std::min(list.size(), rows.size()));
  rewards.assign(list.begin(), list.end());
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].objReward->SetActive(i < rewards.size());
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    rows[i].imgReward->sprite = Sprite::Load(DataManager::instance->ProductRow(rewards[i].idProduct).uiPath);
    Controller::instance->SetReward(rewards[i]);
  }
  ShowWithExtra(0);
}

void RewardRows::ShowWithExtra(int extra) const {
  for (std::size_t i = 0; i < rewards.size(); ++i)
    rows[i].txtReward->text = strs::strX + std::to_string((extra + 1) * rewards[i].number);
}

void PopIn(Node& node, Ease ease) {
  node.SetScale(0);
  node.SetActive(true);
  TweenScale(node, 1, 0.25f).SetEase(ease);
}

void LeaveBy(const Action& way) {
  way();
  AdsManager::Instance->DestroyBanner();
}

void GoToHeroScreen() {
  Controller::instance->isShowMenu = false;
  Controller::instance->LoadScene(SceneState::main, ScreenState::none);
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
  if (hasRated || controller.levelGameSelected < firstLevel || controller.countWin % 2 != 0) return;
  PopupRating::Show(PopupRating::GoToStore("open", 1));
}

}  // namespace astrion

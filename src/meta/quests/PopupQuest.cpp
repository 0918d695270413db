/*
 * Runs the two tabs of the quest popup and carries out what their rows ask for. `questState` picks
 * the tab and also tells what a row's id means, since both tabs number their rows from 0. A claim
 * goes from the row through `OnClaim` to the shared reward popup, and `MarkClaimed` records it and
 * sets the rows up again only once that has paid. A go request opens the matching screen and
 * closes this popup.
 */
#include "meta/quests/PopupQuest.h"

#include "core/popups/PopupSetting.h"
#include "core/progress/DataManager.h"
#include "core/ui/ScreenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "meta/rewards/Claim.h"
#include "meta/wheel/PopupSpin.h"

namespace astrion {
namespace {

void ShowLevels() { ScreenManager::instance->ShowScreen(StrScreen::uiSelectLevel); }
void ShowEndless() { ScreenManager::instance->ShowScreen(StrScreen::uiEndlessMode); }
void ShowTower() { ScreenManager::instance->ShowScreen(StrScreen::uiTowerMode); }
void ShowHeroes() {
  ScreenManager::instance->ShowScreen(StrScreen::uiHero, TransitionState::none,
                                      ScreenParams{UIHeroState::none});
}

void GoToDailyQuest(int id) {
  using namespace DailyQuestId;
  // An id without a case opens no screen, yet `OnGo` still closes the popup.
  switch (id) {
    case passEasy:
    case passNormal: return ShowLevels();
    case upgradeHero: return ShowHeroes();
    case spin: return PopupSpin::Show();
    case playEndless: return ShowEndless();
    case claimTower: return ShowTower();
  }
}

void GoToAchievement(int id) {
  using namespace AchievementId;
  switch (id) {
    case killEnemy:
    case passEasy:
    case passNormal:
    case passHard: return ShowLevels();
    case oneHeroLevel:
    case twoHeroesLevel:
    case fiveHeroesLevel:
    case summonHero: return ShowHeroes();
    case likeFanpage:
    case joinGroup: return PopupSetting::Show();
    case playEndless: return ShowEndless();
    case passTower: return ShowTower();
  }
}

}  // namespace

void PopupQuest::UpdateUI(QuestState tab) {
  // A tap on the tab that is already open keeps its scroll position. `Show` calls `OpenTab`
  // directly, because `questState` starts as the daily tab and this test would skip the first
  // layout.
  if (tab != questState) OpenTab(tab);
}

void PopupQuest::OpenTab(QuestState tab) {
  questState = tab;
  for (const Tab* each : {&dailyQuests, &achievements}) {
    const bool isOpen = each == &OpenedTab();
    each->list->node.SetActive(isOpen);
    each->imgButton->sprite = sprButtons[isOpen ? 0 : 1];
  }
  RefreshRows();
  OpenedTab().list->SetOffset(0);  // where the rows to claim are
}

void PopupQuest::RefreshRows() {
  const auto& rows = OpenedTab().rows;
  for (int id = 0; id < std::ssize(rows); ++id) rows[id]->Init(*this, id);
}

void PopupQuest::OnClaim(int id, Reward reward) {
  ClaimOrMultiply({.rewards = {reward},
                   .bonus = VideoBonus::tapering,
                   .videoUse = "x2_reward_quest",
                   .source = "quest",
                   .claimed = {this, [this, id](int) { MarkClaimed(id); }}});
}

void PopupQuest::MarkClaimed(int id) {
  DataManager& progress = *DataManager::instance;
  // `questState` is read once the reward has been paid, not at the tap, so the id counts in the
  // right list only if the tab has stayed the same.
  questState == QuestState::dailyQuest ? progress.SetClaimDailyQuest(id) : progress.SetClaimAchievement(id);
  RefreshRows();
}

void PopupQuest::OnGo(int id) {
  questState == QuestState::dailyQuest ? GoToDailyQuest(id) : GoToAchievement(id);
  Dismiss();
}

}  // namespace astrion

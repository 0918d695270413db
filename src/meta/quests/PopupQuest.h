#pragma once

#include <vector>

#include "core/ui/BasePopup.h"
#include "meta/quests/ItemQuest.h"

namespace astrion {

class ScrollView;

enum class QuestState { dailyQuest, achievement };

// The daily quests and the achievements, on a tab each.
class PopupQuest : public Popup<PopupQuest> {
 public:
  struct Tab {
    Ref<Image> imgButton;
    Ref<ScrollView> list;
    std::vector<Ref<ItemQuest>> rows;  // by id, wherever they stand in the list
  };

  static void Show() { Open().OpenTab(QuestState::dailyQuest); }

  void ButtonClose() { Dismiss(); }
  void ButtonDailyQuest() { UpdateUI(QuestState::dailyQuest); }
  void ButtonAchievement() { UpdateUI(QuestState::achievement); }

  // For a row of the open tab.
  void OnClaim(int id, Reward reward);
  void OnGo(int id);

  QuestState questState = QuestState::dailyQuest;
  Tab dailyQuests, achievements;
  std::array<Sprite, 2> sprButtons;  // the open tab's, the other's

 private:
  void UpdateUI(QuestState tab);
  void OpenTab(QuestState tab);
  void RefreshRows();
  void MarkClaimed(int id);
  Tab& OpenedTab() { return questState == QuestState::dailyQuest ? dailyQuests : achievements; }
};

}  // namespace astrion

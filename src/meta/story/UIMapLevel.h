#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "meta/story/LevelScreen.h"

namespace astrion {

class Chapter;
class Image;
class ItemChapter;
class ItemReward;
class ItemWinSteak;
class Label;

// The story map. It shows the easy difficulty's progress, whichever difficulty the battle will be in.
class UIMapLevel : public LevelScreen {
 public:
  // Raised when `selectChapter` and `Controller::levelGameSelected` change, for the marks to follow.
  static Signal<>& OnClickChapter();
  static Signal<>& OnClickLevel();

  void Init() override;
  void SelectLevel(int level) override;
  void MarkChapter(int id);
  // Turns to an open chapter and selects its frontier, or its last level when the frontier lies beyond it.
  void BtnChapterClick(int id, int firstLevel);
  // Says, in place of the opponents, what opens a locked chapter.
  void ShowChapterUnLock(int id);

  void BtnStartGame();
  void BtnBackClick();

  int selectChapter = 0;
  std::vector<Ref<Chapter>> chapterList;
  std::vector<Ref<ItemChapter>> itemChapterList;
  std::vector<Ref<ItemWinSteak>> winSteakList;
  Ref<Label> txtLevelSelected;

  // The info panel.
  Ref<Label> txtTitleInfo, txtChapterLock;
  Ref<Node> objChapterActived, objChapterLock;
  Ref<Label> txtHp, txtMp, txtDamage;
  std::vector<Ref<Image>> imgAvatars;  // each in a frame of its own, which comes and goes with it
  std::vector<Ref<ItemReward>> rewardList;
  Sprite iconHide;

 private:
  static void UpdateClickChapter() { OnClickChapter().Emit(); }
  static void UpdateClickLevel() { OnClickLevel().Emit(); }

  void InitUI();
  void SetPopupInfoLevel(int level);
  void ShowOpponents(int level);
  void ShowLevelRewards(int level);
};

}  // namespace astrion

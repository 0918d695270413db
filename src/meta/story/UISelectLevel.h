#pragma once

#include <vector>

#include "core/flow/Flow.h"
#include "meta/story/LevelScreen.h"

namespace astrion {

class Button;
class Image;
class Label;
class LevelStoryMode;
class ScrollView;
enum class TutState;

// All the story's levels in one difficulty, and its star rewards. Only here does the difficulty change.
class UISelectLevel : public LevelScreen {
 public:
  // The tab of a difficulty that has to be earned.
  struct LockableTab {
    Ref<Button> button;
    Ref<Image> face;
    Ref<Node> objLock;
    Sprite sprOpen;
  };

  void Init() override;
  void OnEnable() override { ListenTut(); }
  void OnDisable() override { StopListenTut(); }
  void SelectLevel(int level) override;

  void ButtonEasy() { ChangeDifficulty(ModeState::easy); }
  void ButtonNormal() { ChangeDifficulty(ModeState::normal); }
  void ButtonHard() { ChangeDifficulty(ModeState::hard); }
  void ButtonShowPopupStarReward();
  void ButtonClaimStarReward();
  void ButtonBack();

  std::vector<Ref<LevelStoryMode>> levelStoryModes;
  Ref<ScrollView> list;
  LockableTab tabNormal, tabHard;
  Sprite sprGray;
  PerMode<Ref<Node>> objSelected;
  Ref<Image> imgBackdrop;
  PerMode<Sprite> sprBackdrops;

  // The star reward's two forms: still being earned, and ready.
  Ref<Node> objButtonShowStarReward, objButtonReceiveStarReward;
  Ref<Label> txtNumberShowStarReward, txtNumberReceiveStarReward;
  Ref<Image> imgStarProgress;

 private:
  void UpdateUI();
  void UpdateUI_Tab(const LockableTab& tab, int unlockLevel);
  void UpdateUI_ChangeState();
  void UpdateUI_StarReward(ModeState difficulty);
  void ChangeDifficulty(ModeState difficulty);
  void Transition(int level);
  void ListenTut();
  void StopListenTut();
  void TutAction(TutState state);
};

}  // namespace astrion

#pragma once

#include <vector>

#include "core/flow/Flow.h"
#include "engine/scene/Component.h"

namespace astrion {

class Button;
class Image;
class Label;
class LevelScreen;

// One level's button, on the map or in the level list.
class LevelStoryMode : public Component {
 public:
  // `index` counts from 0 within the row of buttons, which begins with the story's level `firstLevel`.
  void Init(LevelScreen& screen, int index, int firstLevel = 1);
  // Passed, current or locked, with the stars won, in that difficulty.
  void UpdateUI(ModeState difficulty);
  // The map's look: that of the easy difficulty, in which only the current level is full size.
  void UpdateUI_Easy();

  void ButtonSelectLevel();

  void OnEnable() override;
  void OnDisable() override;

  int levelSelect = 0;  // its number in the whole story
  Ref<Node> objMedal;   // all that shrinks; the touch area does not
  Ref<Label> txtLevel;
  Ref<Button> btnSelectLevel;
  Ref<Image> imgLevel;
  std::vector<Ref<Image>> imgStars;
  Ref<Node> objArrowSelectLv;
  std::vector<Ref<Image>> Line;  // the dashes that lead here from the level before

 private:
  void OnStatusLevel();

  Ref<LevelScreen> _UISelectLevel;
};

}  // namespace astrion

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace astrion {

class LevelStoryMode;
class UIMapLevel;

// One chapter's stretch of the map.
class Chapter : public Component {
 public:
  void InitLevel(UIMapLevel& mapLevel, int firstLevel);

  std::vector<Ref<LevelStoryMode>> listLevel;
};

// A chapter's tab. It learns whether it is locked each time the map is shown.
class ItemChapter : public Component {
 public:
  void BtnItemClick(int chapter);

  void OnEnable() override;
  void OnDisable() override;

  int id_chapter = 0;
  int countChapter = 1;  // the number of its first level
  std::string name;
  Ref<UIMapLevel> mapLevel;
  Ref<Node> objLock, objSelect;

 private:
  void OnSelectItemChapter();

  bool isLock = false;
};

}  // namespace astrion

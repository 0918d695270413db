#pragma once

#include "engine/scene/Node.h"
#include "engine/time/Jobs.h"
#include "engine/time/Tween.h"

namespace astrion {

class Image;

// One pip of a row that shows the story's win streak. A streak of s lights the pips 0 to s.
class ItemWinSteak : public Component {
 public:
  static constexpr int kLongestStreak = 5;

  // The streak as it stands, with the newest pip filling in. The pip must be active.
  void LoadData();
  // The streak that is about to be cut, with the newest pip draining.
  void ShowLose();

  int id = 0;
  Ref<Image> imgIcon;
  Ref<Node> objInfo;

 private:
  void Show(bool isLit, bool hasInfo);
  Routine SetAnim() { return Change(true); }
  Routine SetAnimLose() { return Change(false); }
  Routine Change(bool fills);

  Job changing;
  Tween filling;
};

}  // namespace astrion

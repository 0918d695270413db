#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Jobs.h"

namespace astrion {

class Label;

// The tower's countdown to the next stamina. Stamina comes back only here: at once for the time
// spent elsewhere, and then point by point while this is on screen.
class Stamina : public Component {
 public:
  Ref<Label> txtTime;  // on a node of its own, which is hidden while the stamina is full

  // Call when the screen opens and whenever the stamina has changed.
  void Init();

  // "18:20"
  static std::string secondsToString(int seconds);

  void OnDisable() override;

 private:
  void GetTime();
  Routine CoolDownTime(int secondsLeft);

  Job CheckDelayTime;
};

}  // namespace astrion

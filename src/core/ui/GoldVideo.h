#pragma once

#include "engine/scene/Component.h"

namespace astrion {

class Label;

// Offers, for a video, the gold or gems that the party lacks for an upgrade. Hides when it lacks neither.
class GoldVideo : public Component {
 public:
  enum class TYPE_REWARD { GOLD, GEM, NONE };

  void OnEnable() override;
  void BtnRewardVideo();

  TYPE_REWARD type = TYPE_REWARD::NONE;
  Ref<Label> txtGold;

 private:
  void Grant() const;
};

}  // namespace astrion

#pragma once

#include "core/progress/DataManager.h"

namespace astrion {

class Image;

// A dot that is lit while something of its kind waits for the player.
class RedPoint : public Component {
 public:
  RedPoint(RedPointType type, Image& dot);

  void OnEnable() override;
  void OnDisable() override;
  void ShowRedPoint(RedPointType type);

  RedPointType redPointType;
  Ref<Image> imgRedPoint;
};

}  // namespace astrion

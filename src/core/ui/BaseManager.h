#pragma once

#include "engine/scene/Node.h"

namespace astrion {

// Keeps the objects it creates under one container, which starts empty.
class BaseManager : public Component {
 public:
  void Awake() override {
    node.DestroyChildren();
    if (!Group) Group = node;
  }

  Ref<Node> Group;
};

}  // namespace astrion

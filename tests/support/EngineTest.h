#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace astrion {

// A bare engine with an empty scene.
class EngineTest : public testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step();
  }
  static Node& NewNode() { return Scenes::Root().AddChild(); }

  Engine engine;
};

}  // namespace astrion

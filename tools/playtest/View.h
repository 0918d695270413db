#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace astrion {

// What is on screen. Rectangles are window pixels from the top left.
struct View {
  struct ControlInfo {
    std::string name;
    Rect rect;
    bool enabled = false, reachable = false;
  };
  struct LabelInfo {
    std::string text;
    Rect rect;
    bool overflows = false;
  };

  static View Now();
  // Only the scene, the screen and the popups, which is far cheaper.
  static View Place();

  const ControlInfo* FindControl(std::string_view name) const;
  bool HasPopup(std::string_view name) const;
  bool HasText(std::string_view text) const;

  std::string scene;
  std::string screen;               // empty outside the main scene
  std::vector<std::string> popups;  // back to front
  std::vector<ControlInfo> controls;
  std::vector<LabelInfo> labels;
};

}  // namespace astrion

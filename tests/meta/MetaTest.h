#pragma once

#include <nlohmann/json.hpp>

#include "support/GameTest.h"
#include "support/Save.h"

namespace astrion {

// The game from its main menu.
class MetaTest : public GameTest {
 protected:
  using Names = std::vector<std::string>;

  // A player whom the menu greets with no popup.
  static Save Settled() { return Save().PastTutorial().GiftClaimedToday(); }

  // The values logged under one analytics parameter since events were last taken.
  std::vector<int> TakeLogged(const std::string& parameter) {
    std::vector<int> values;
    for (const Event& event : driver->TakeEvents()) {
      if (event.kind != "analytics") continue;
      const auto params = nlohmann::json::parse(event.json).at("params");
      if (params.contains(parameter)) values.push_back(params.at(parameter));
    }
    return values;
  }

  static bool Shows(const std::string& control) { return Look().FindControl(control) != nullptr; }
};

}  // namespace astrion

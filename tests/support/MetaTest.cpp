/*
 * Drives the menus by letting the screen settle after each tap, and boils analytics events down to
 * short strings that a test can compare. Both `TakeLogged` forms empty the driver's events, so a
 * second call sees only what came after the first.
 */
#include "support/MetaTest.h"

#include <nlohmann/json.hpp>

namespace astrion {

void MetaTest::StartOn(std::string_view screen, const Save& save) {
  Start(save);
  Settle();
  ScreenManager::instance->ShowScreen(screen);
  Settle();
}

void MetaTest::TapAndSettle(const std::string& control) {
  Tap(control);
  Settle();
}

void MetaTest::TapThrough(const Names& controls) {
  for (const std::string& control : controls) TapAndSettle(control);
}

void MetaTest::AnswerReward(const std::string& button) {
  WaitForPopup("PopupReward");
  Tap(button);
  // Seeing the popup go keeps the next tap from meeting the one just answered.
  WaitUntil([] { return !Look().HasPopup("PopupReward"); });
  Step(0.3);
}

MetaTest::Names MetaTest::TakeLogged() {
  Names logged;
  for (const Event& event : driver->TakeEvents()) {
    if (event.kind != "analytics") continue;
    const auto params = nlohmann::json::parse(event.json).at("params");
    for (const auto& [name, value] : params.items()) {
      // `dump` leaves numbers bare but puts quotes around strings.
      if (name != "level" && name != "star") logged.push_back(event.name + "." + name + "=" + value.dump());
    }
  }
  return logged;
}

std::vector<int> MetaTest::TakeLogged(const std::string& parameter) {
  std::vector<int> values;
  for (const std::string& entry : TakeLogged()) {
    // The dot and equals sign make the whole name match: "gold" finds "shop.gold=50", which gives
    // 50, but not "shop.goldSpent=50".
    if (entry.find("." + parameter + "=") != std::string::npos)
      values.push_back(std::stoi(entry.substr(entry.find('=') + 1)));
  }
  return values;
}

}  // namespace astrion

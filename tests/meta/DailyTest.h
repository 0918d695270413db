#pragma once

#include <algorithm>

#include "core/progress/DataManager.h"
#include "support/GameTest.h"
#include "support/Save.h"

namespace astrion {

// For the things that a player comes back to every day.
class DailyTest : public GameTest {
 protected:
  static constexpr double kDay = 86400;

  // A player on a quiet main menu, who is not asked for a rating.
  static Save Regular() { return Save().PastTutorial().GiftClaimedToday().Set(KeyDatas::KEY_IS_RATING, 1); }

  void TakeReward() { SettleReward("PopupReward.ButtonClaim"); }
  void MultiplyReward() { SettleReward("PopupReward.ButtonVideoX2Reward"); }

  static bool Shows(const std::string& control) { return Look().FindControl(control) != nullptr; }

  // How many analytics events since the last look have all these in their text.
  int Logged(std::initializer_list<std::string> parts) {
    return static_cast<int>(std::ranges::count_if(driver->TakeEvents(), [&](const Event& event) {
      return event.kind == "analytics" && std::ranges::all_of(parts, [&](const auto& part) {
               return event.json.find(part) != std::string::npos;
             });
    }));
  }

 private:
  void SettleReward(const std::string& button) {
    WaitForPopup("PopupReward");
    Tap(button);
    WaitUntil([] { return !Look().HasPopup("PopupReward"); });
    Step(0.3);
  }
};

}  // namespace astrion

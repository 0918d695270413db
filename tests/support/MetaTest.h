#pragma once

#include <algorithm>

#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "core/ui/ScreenManager.h"
#include "support/GameTest.h"
#include "support/Save.h"

namespace astrion {

// The game between its battles: the main menu and all that it leads to.
class MetaTest : public GameTest {
 protected:
  using Names = std::vector<std::string>;

  static constexpr int kDay = 86400;

  // A player whom the menu greets with no popup, and who is not asked for a rating.
  static Save Settled() { return Save().PastTutorial().GiftClaimedToday().Set(KeyDatas::KEY_IS_RATING, 1); }
  void StartOn(std::string_view screen, const Save& save);

  // Long enough for a change of screen to be over.
  void Settle() { Step(1.6); }
  void TapAndSettle(const std::string& control);
  void TapThrough(const Names& controls);
  // Each waits for the reward popup, answers it, and sees it go.
  void TakeReward() { AnswerReward("PopupReward.ButtonClaim"); }
  void MultiplyReward() { AnswerReward("PopupReward.ButtonVideoX2Reward"); }

  static std::string Level(int level) { return "LevelStoryMode.ButtonSelectLevel#" + std::to_string(level); }
  static bool Shows(std::string_view text) { return Look().HasText(text); }
  static bool HasControl(std::string_view name) { return Look().FindControl(name) != nullptr; }
  static bool IsBannerUp() { return Shows("AD"); }
  static bool IsLeavingFor(SceneState battle) { return Controller::instance->sceneState == battle; }

  // "event.parameter=value" for the analytics since events were last taken, less what every event carries.
  Names TakeLogged();
  // Only the values of one parameter.
  std::vector<int> TakeLogged(const std::string& parameter);

 private:
  void AnswerReward(const std::string& button);
};

}  // namespace astrion

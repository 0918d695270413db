#include <gmock/gmock.h>

#include "core/popups/SystemPopups.h"
#include "core/progress/DataManager.h"
#include "engine/time/Time.h"
#include "support/BattleTest.h"

namespace astrion {
namespace {

using MonkeyPlay = BattleTest;

// The long runs prove nothing unless the watch can object.
TEST_F(MonkeyPlay, TheWatchNoticesWhatMustNeverBe) {
  const std::pair<const char*, void (*)()> faults[] = {
      {"a negative balance", [] { DataManager::instance->gameData.beanItem = -1; }},
      {"nothing to press", PopupLoadingAds::Show},
      {"no way on from here", [] { PopupForceUpdate::Show({}); }},
      {"the match neither goes on nor ends", [] { Match().gameState = StoryModeState::pause; }},
      {"time stands still", [] { Time::SetScale(0); }},
      {"the player is frozen", [] { Player().heroState = HeroState::hit_1; }},
  };
  for (const auto& [objection, cause] : faults) {
    StartSparring();
    cause();
    const auto lookOn = [] {
      Watch watch;
      for (int frame = 0; frame < 330 * Time::kStepsPerSecond; ++frame) watch.AfterFrame();
    };
    EXPECT_THAT(lookOn, testing::ThrowsMessage<Refusal>(testing::HasSubstr(objection)));
  }
}

// A mode is told apart by the name that the list of places has for it.
TEST_F(MonkeyPlay, TheWatchNamesTheModeOfEachBattleItSees) {
  StartSparring(Veteran().EasyLevel(30), 25);
  Watch watch;
  for (int frame = 0; frame < Time::kStepsPerSecond; ++frame) watch.AfterFrame();
  EXPECT_THAT(watch.reached, testing::Contains("Modes/story easy chapter 3"));
  EXPECT_THAT(Watch::Modes(), testing::Contains("Modes/story easy chapter 3"));
}

}  // namespace
}  // namespace astrion

/*
 * Plays the whole game through a `Driver` over a temporary save folder, with the waits that a
 * human player would make. Booting builds the folder and the driver, and a restart replaces the
 * driver but keeps the folder, so progress carries over on disk. Waiting means running simulated
 * frames between looks at the game. Whatever steps or taps needs the driver, so a boot has to come
 * first.
 */
#include "support/GameTest.h"

#include "core/ui/BasePopup.h"
#include "core/ui/PopupManager.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Touchables.h"

namespace astrion {

void GameTest::Boot(const Prefs::Values& prefs) {
  // The old driver goes first, because replacing `saveFolder` deletes the folder that it was
  // given.
  driver.reset();
  saveFolder = std::make_unique<TempFolder>();
  settings.saveDir = saveFolder->path;
  settings.prefs = prefs;
  driver = std::make_unique<Driver>(settings);
}

void GameTest::Start(const Prefs::Values& prefs) {
  Boot(prefs);
  PressStart();
}

void GameTest::PressStart() {
  Step(8.1);
  Tap("FirstLoading.BtnStartClick");
  Step(0.5);
}

void GameTest::Restart(double secondsAway) {
  driver->Quit();
  CrashAndRestart(secondsAway);
}

void GameTest::CrashAndRestart(double secondsAway) {
  // An absence of 3600 starts the next driver's clock an hour after the present `DateTime::Now()`.
  settings.clock = DateTime::Now().AddSeconds(secondsAway);
  // The values given to `Boot` must not be handed over a second time; what the player has now
  // comes from the save folder.
  settings.prefs = {};
  driver.reset();
  driver = std::make_unique<Driver>(settings);
  PressStart();
}

void GameTest::Tap(const std::string& control) {
  // Sixty refusals with 0.1 seconds after each make six seconds of game time. The last attempt
  // stands outside the `try`, so its refusal reaches the test.
  for (int tries = 0; tries < 60; ++tries) {
    try {
      return driver->Tap(control);
    } catch (const Refusal&) {
      Step(0.1);
    }
  }
  driver->Tap(control);
}

void GameTest::WaitUntil(const std::function<bool()>& condition, double patience) {
  // The condition is asked before any frame runs, so one that already holds costs no game time.
  for (int frame = 0; !condition(); ++frame) {
    if (frame > patience * Time::kStepsPerSecond) {
      const View view = Look();
      throw Refusal("waited in vain; the game is in " + view.scene + " " + view.screen + " " +
                    testing::PrintToString(view.popups));
    }
    driver->Frame();
  }
}

void GameTest::WaitForPopup(const std::string& name, double patience) {
  SCOPED_TRACE(name);
  WaitUntil(
      [&] {
        return std::ranges::any_of(PopupManager::instance->OpenPopups(),
                                   [&](const BasePopup* each) { return each->node.name == name; });
      },
      patience);
}

void GameTest::WaitForScene(const std::string& name) {
  WaitUntil([&] { return Scenes::CurrentName() == name; });
  driver->Frame();
}

bool GameTest::CanTap(const std::string& control) {
  const View view = Look();
  const auto* found = view.FindControl(control);
  return found && found->reachable && found->enabled;
}

std::vector<std::string> GameTest::TakeEvents(const std::string& kind) {
  std::vector<std::string> names;
  // Taking empties the driver's list, so events of other kinds are dropped here and a later call
  // for them won't find them.
  for (const Event& event : driver->TakeEvents()) {
    if (event.kind == kind) names.push_back(event.name);
  }
  return names;
}

void GameTest::ExpectSoundLayout() {
  // One unit of slack on each side: at 1280x720 a corner may lie anywhere from -1 to 1281 across
  // and from -1 to 721 down.
  const Rect window{{-1, -1}, Stage::ScreenSize() + 1.f};
  const auto isWhole = [&](const Rect& rect) {
    return window.Contains(rect.min) && window.Contains(rect.max);
  };
  SCOPED_TRACE(testing::Message() << "at " << Stage::ScreenSize().x << "x" << Stage::ScreenSize().y);
  for (const auto& label : Look().labels) EXPECT_FALSE(label.overflows) << label.text;

  const auto popups = PopupManager::instance->OpenPopups();
  const Node& front = popups.empty() ? Scenes::Root() : popups.back()->node;
  const Touchables stage;
  for (const Stage::Item& item : stage.items) {
    const Control* control = Touchables::AsControl(item);
    if (!control || control->Name().empty() || !control->touchable || !control->node.IsWithin(front))
      continue;
    const Rect rect = item.placement.ScreenRect();
    // A control that its scroll view cuts off can be scrolled into sight, so it is passed over.
    // Outside a scroll view the same cut gets no such pardon.
    const bool scrolledAway =
        control->node.GetInParent<ScrollView>() && rect.Intersect(item.placement.clip) != rect;
    if (scrolledAway || item.placement.alpha <= 0) continue;
    EXPECT_TRUE(isWhole(rect)) << control->Name() << " is off screen";
    EXPECT_TRUE(stage.Reach(item)) << control->Name() << " is covered";
  }
}

}  // namespace astrion

/*
 * Fixture that runs the progress store and the Controller on a small engine whose clock the test
 * moves by hand. Start builds a new engine over a given save, Restart quits and starts again on
 * what was stored, and Run advances clock and engine together. Progress and Game return the
 * instances of the latest start, so a reference taken from them must not be kept across one.
 */
#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "services/Notifications.h"
#include "support/Save.h"

namespace astrion {

// The engine with only the progress store and the `Controller` in it: no scene, no screen.
class ProgressTest : public testing::Test {
 protected:
  struct Inbox : Notifications {
    void RegisterChannel(const Channel&) override {}
    void Schedule(const Message& message) override { messages.push_back(message); }

    std::vector<Message> messages;
  };

  void Start(const Prefs::Values& save = {}) {
    engine.reset();
    engine.emplace(EngineSettings{.clock = &clock});
    // Save and inbox have to be in place before the services join the scene, because the store
    // reads its records and schedules reminders as it starts.
    for (const auto& [key, value] : save) Prefs::Set(key, value);
    inbox.messages.clear();
    Notifications::instance = inbox;

    auto services = std::make_unique<Node>("Services");
    services->AddChild().Add<DataManager>();
    services->AddChild().Add<Controller>();
    Scenes::Root().Adopt(std::move(services));
  }

  void Restart(double secondsAway = 0) {
    // Quit comes first so that its last writes are part of the save, which is copied because Start
    // destroys the engine. The clock moves in between, while nothing runs.
    engine->Quit();
    const Prefs::Values save = Prefs::All();
    clock.now = clock.now.AddSeconds(secondsAway);
    Start(save);
  }

  void Run(double seconds) {
    for (int step = 0; step < seconds * Time::kStepsPerSecond; ++step) {
      // The clock moves ahead of each step, so the engine sees the new time. A part of a step is
      // rounded up to a whole one.
      clock.now = clock.now.AddSeconds(1.0 / Time::kStepsPerSecond);
      engine->Step();
    }
  }

  static DataManager& Progress() { return *DataManager::instance; }
  static Controller& Game() { return *Controller::instance; }

  // Clock and inbox are declared before the engine, which uses them, and so outlive it.
  ManualClock clock{Save::Now()};
  Inbox inbox;
  std::optional<Engine> engine;
};

}  // namespace astrion

#pragma once

#include <map>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/base/Signal.h"
#include "engine/store/Prefs.h"
#include "engine/time/DateTime.h"
#include "playtest/Bot.h"
#include "playtest/Monkey.h"
#include "playtest/StoreHistory.h"
#include "services/local/LocalAds.h"

namespace astrion {

class Window;

// A command that cannot be carried out as things stand. The game goes on.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Something that reached the outside: a sound, an analytics event, an ad, a notification or a link.
struct Event {
  std::string kind, name;
  std::string json;  // the whole event
};

struct DriverSettings {
  std::string saveDir;  // empty keeps the store in memory
  Prefs::Values prefs;
  std::uint64_t seed = 1;
  DateTime clock = DateTime::Of(2026, 3, 10, 12);
  Vec2 size{1280, 720};
  // For timing: sound and window are there from the start, and work as the game's own do.
  bool live = false;
};

// The whole game on a simulated clock, played through its real controls.
class Driver : public Object {
 public:
  explicit Driver(const DriverSettings& settings);
  ~Driver() override;

  void Frame();
  void Step(double seconds);
  // Emitted before every frame, for players that are programs.
  Signal<> beforeFrame;
  // Has the bot fight every match from now on, or no longer.
  void SetBot(bool isOn);
  bool IsBotOn() const { return isBotOn; }
  Monkey monkey;

  // Controls go by "Class.Handler#N". Pressing scrolls a list as far as needed, and refuses a control
  // that is absent, hidden or covered. Neither half runs a frame; a tap runs one after each.
  void Press(const std::string& control);
  void Lift(const std::string& control);
  bool IsHolding(const std::string& control) const { return held.contains(control); }
  void Tap(const std::string& control);

  void MoveClock(double seconds) { clock.now = clock.now.AddSeconds(seconds); }
  void SetFocus(bool focused);
  void SetAds(LocalAds::Behaviour behaviour) { LocalAds::Get().behaviour = behaviour; }
  bool IsQuitRequested() const { return engine.IsQuitRequested(); }
  void Quit() { engine.Quit(); }

  std::vector<Event> TakeEvents() { return std::exchange(events, {}); }
  StoreHistory history;

  // Opened on first use.
  Window& OpenWindow();
  void Shot(const std::string& path);

 private:
  struct Finger {
    int id;
    Vec2 point;
  };

  void ListenForEvents();

  ManualClock clock;
  Engine engine;
  bool isLive;  // its window, once opened, shows pictures as a player's does
  std::unique_ptr<Window> window;
  Bot bot;
  bool isBotOn = false;
  std::int64_t frames = 0;
  std::map<std::string, Finger> held;
  int nextFinger = 1 << 20;  // clear of the ids that scripts give raw pointers
  std::vector<Event> events;
};

}  // namespace astrion

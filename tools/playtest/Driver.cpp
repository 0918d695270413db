/*
 * Runs the game frame by frame on a clock of its own and turns names of controls into pointer
 * input. Frame is the one place where the game steps: Step and Tap go through it, and it also runs
 * the bot and records the store. Press and Lift look the control up on the stage as it is at that
 * moment, and share the map of held fingers between them.
 */
#include "playtest/Driver.h"

#include "app/Game.h"
#include "engine/platform/Window.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Touchables.h"

namespace astrion {
namespace {

// Keeps the monkey's draws apart from the game's and the bot's.
constexpr std::uint64_t kMonkeyStream = 0x5bd1e9955bd1e995;

// Of several controls with one name, the front one.
const Stage::Item* Find(const Touchables& stage, const std::string& name) {
  // Later items lie in front, so the search runs from the end.
  for (auto item = stage.items.rbegin(); item != stage.items.rend(); ++item) {
    const Control* control = Touchables::AsControl(*item);
    if (control && item->placement.alpha > 0 && control->Name() == name) return &*item;
  }
  return nullptr;
}

Vec2 Aim(const std::string& name) {
  const Touchables stage;
  const Stage::Item* item = Find(stage, name);
  if (!item) throw Refusal(name + " is absent or hidden");
  if (const auto point = stage.Reach(*item)) return *point;

  Node& node = item->component->node;
  if (auto* list = node.GetInParent<ScrollView>()) {
    // The list is scrolled to bring the control into view. The earlier stage still has the old
    // positions, so a fresh one is needed to aim. If the control stays out of reach the old offset
    // is put back, and the refused press leaves the list where it was.
    const float offset = list->Offset();
    list->CentreOn(node);
    const Touchables scrolled;
    if (const auto point = scrolled.Reach(*Find(scrolled, name))) return *point;
    list->SetOffset(offset);
  }
  throw Refusal(name + " is covered or off screen");
}

std::unique_ptr<Window> MakeWindow(bool live) {
  return std::make_unique<Window>(
      WindowSettings{.title = kGameTitle, .size = Stage::ScreenSize(), .offscreen = true, .live = live});
}

}  // namespace

// The monkey is built first and is handed *this before the other members exist, so its constructor
// may only keep the reference. The clock is declared before the engine, which gets its address.
Driver::Driver(const DriverSettings& settings)
    : monkey(*this, settings.seed ^ kMonkeyStream),
      clock(settings.clock),
      engine({.dataFolder = settings.saveDir,
              .seed = settings.seed,
              .clock = &clock,
              .screenSize = settings.size,
              .sound = settings.live}),
      isLive(settings.live),
      bot(~settings.seed) {
  // Listening starts before the game does, so that events from the start are caught too.
  ListenForEvents();
  SetAds(LocalAds::Behaviour::reward);
  StartGame({.prefs = settings.prefs});
}

Driver::~Driver() = default;

void Driver::Frame() {
  if (IsQuitRequested()) return;
  beforeFrame.Emit();
  if (isBotOn) bot.Play();
  // A step is no whole number of ticks; counting from the first frame keeps sixty of them a second exactly.
  const auto ticksAt = [](std::int64_t frame) {
    // Rounding down a running total spreads the remainder: at 100 ticks and 60 steps a second the
    // first steps would be 1, 2 and 2 ticks.
    return frame * DateTime::kTicksPerSecond / Time::kStepsPerSecond;
  };
  // The difference is added to the present time, so jumps made by MoveClock last.
  clock.now = DateTime::FromTicks(clock.now.Ticks() + ticksAt(frames + 1) - ticksAt(frames));
  ++frames;
  engine.Step();
  history.Note();
}

void Driver::SetFocus(bool focused) {
  engine.SetWindowFocus(focused);
  // The focus changes outside a frame, so what the store holds after it is noted as a moment of
  // its own.
  history.Note();
}

void Driver::Step(double seconds) {
  // Time is rounded to whole frames: at sixty a second, 0.01 runs one frame and 0.005 none.
  for (auto left = std::llround(seconds * Time::kStepsPerSecond); left > 0; --left) Frame();
}

void Driver::SetBot(bool isOn) {
  isBotOn = isOn;
  // Otherwise a key or the stick could stay held with nobody left to release it.
  if (!isOn) bot.LetGo();
}

void Driver::Press(const std::string& control) {
  if (IsHolding(control)) throw Refusal(control + " is already held");
  // Aim may refuse, so the finger is recorded only once it has a point.
  const Finger finger{nextFinger++, Aim(control)};
  held[control] = finger;
  Input::PointerDown(finger.id, finger.point);
}

void Driver::Lift(const std::string& control) {
  const auto entry = held.extract(control);
  if (!entry) throw Refusal(control + " is not held");
  // A finger follows a button that is still moving into place.
  const Touchables stage;
  const Stage::Item* item = Find(stage, control);
  const auto point = item ? stage.Reach(*item) : std::nullopt;
  // If the control is gone or covered, the finger lifts where it went down, so the pointer is
  // released in either case.
  Input::PointerUp(entry.mapped().id, point.value_or(entry.mapped().point));
}

void Driver::Tap(const std::string& control) {
  Press(control);
  Frame();
  Lift(control);
  Frame();
}

Window& Driver::OpenWindow() {
  if (!window) window = MakeWindow(isLive);
  return *window;
}

void Driver::Shot(const std::string& path) {
  OpenWindow().Draw();
  window->SavePng(path);
}

}  // namespace astrion

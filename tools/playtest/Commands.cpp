/*
 * Turns a line of text into a call on the driver and a JSON answer. RunCommand looks the first
 * word up in kCommands and passes the function a Call, from which it draws its arguments in the
 * order they were typed and to which it adds its results. A Refusal thrown on the way becomes the
 * answer, while other exceptions go on to the caller. ReadPrefsFile stands apart: it reads values
 * for a store and reports bad input as a Fault.
 */
#include "playtest/Commands.h"

#include <nlohmann/json.hpp>

#include "core/looks/Looks.h"
#include "core/popups/SystemPopups.h"
#include "engine/base/Fault.h"
#include "engine/platform/Application.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "meta/challenge/PopupBuyStamina.h"
#include "playtest/Battles.h"
#include "playtest/Driver.h"
#include "playtest/View.h"
#include "playtest/Watch.h"
#include "playtest/Words.h"

namespace astrion {
namespace {

using Json = nlohmann::ordered_json;

// The words and the answer live in RunCommand, so nothing may keep a Call once its command has
// returned.
struct Call {
  Driver& driver;
  Words& words;
  Json& answer;
};

// Gives x, y, width and height. Each is rounded alone, so the sum can miss the rounded far edge by
// one: from 0.4 to 1.6 gives 0 and 1, though 1.6 rounds to 2.
Json ToJson(const Rect& rect) {
  return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x),
          std::lround(rect.Size().y)};
}

void Look(Call& call) {
  const View view = View::Now();
  Json& answer = call.answer;
  answer["scene"] = view.scene;
  // No screen is told as null rather than as an empty text.
  answer["screen"] = view.screen.empty() ? Json() : Json(view.screen);
  answer["popups"] = view.popups;
  answer["timeScale"] = Time::Scale();
  // Both lists are set before they are filled, so they are there even when empty.
  answer["controls"] = answer["labels"] = Json::array();
  for (const auto& [name, rect, enabled, reachable] : view.controls) {
    answer["controls"].push_back(
        {{"name", name}, {"rect", ToJson(rect)}, {"enabled", enabled}, {"reachable", reachable}});
  }
  for (const auto& [text, rect, overflows] : view.labels) {
    answer["labels"].push_back({{"text", text}, {"rect", ToJson(rect)}, {"overflows", overflows}});
  }
  answer["match"] = Battles::Describe();
}

Json ToJson(const Prefs::Values& values) {
  Json object = Json::object();
  // The visit stores each value in its own type, so integers stay numbers and texts stay texts.
  for (const auto& entry : values)
    std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
  return object;
}

void ListChanges(Call& call) {
  // Taking empties the record, so the next call lists only what has changed since.
  Json& changes = call.answer["changes"] = Json::array();
  for (const Prefs::Values& change : call.driver.history.Take()) changes.push_back(ToJson(change));
}

void ListEvents(Call& call) {
  Json& events = call.answer["events"] = Json::array();
  // The event was kept as text; parsing it nests it in the answer as an object instead of a quoted
  // string.
  for (const Event& event : call.driver.TakeEvents()) events.push_back(Json::parse(event.json));
}

void Down(Call& call) {
  // Press only puts the finger down; the frame after it lets the game respond.
  call.driver.Press(call.words.Word());
  call.driver.Frame();
}

void Up(Call& call) {
  call.driver.Lift(call.words.Word());
  call.driver.Frame();
}

void RawPointer(Call& call) {
  // The order has to match the words given to Choice below, whose position picks the function.
  static constexpr void (*kPhases[])(int, Vec2) = {Input::PointerDown, Input::PointerMove, Input::PointerUp};
  const int phase = call.words.Choice({"down", "move", "up"});
  // The id is read in a statement of its own, because C++ does not fix the order in which
  // arguments of one call are evaluated, and the words must be taken as typed.
  const auto id = static_cast<int>(call.words.Number(0, 99999));
  kPhases[phase](id, call.words.Point());
}

void SetAds(Call& call) {
  // The word's position becomes the enumerator, so this list has to follow the order of
  // LocalAds::Behaviour.
  call.driver.SetAds(
      static_cast<LocalAds::Behaviour>(call.words.Choice({"reward", "skip", "fail", "manual"})));
}

void PlayAtRandom(Call& call) {
  Monkey& monkey = call.driver.monkey;
  monkey.Play(call.words.Number(0));
  call.answer["reached"] = monkey.watch.reached;
  // The presses add up over all runs of this driver's monkey, not just this one.
  call.answer["presses"] = monkey.presses;
}

// Looks are loaded on first use and kept, which for a day of play would pass for a leak.
void WeighHeap(Call& call) {
  for (const std::string& name : Looks::Names()) Looks::Get(name);
  call.answer["bytes"] = call.driver.monkey.watch.heapAtRest;
}

void ListPlaces(Call& call) {
  Json& places = call.answer["places"] = Json::array();
  for (const std::string& path : Template::Paths()) {
    // A path under Popups/ counts unless it goes on with Mask.
    const bool isPopup = path.starts_with("Popups/") && !path.starts_with("Popups/Mask");
    if (isPopup || path.starts_with("Scenes/") || path.starts_with("Screens/")) places.push_back(path);
  }
  for (const std::string& mode : Watch::Modes()) places.push_back(mode);
}

// These need a rare turn of events to come up by themselves.
void ShowPopup(Call& call) {
  static constexpr void (*kPopups[])() = {PopupExit::Show, [] { PopupForceUpdate::Show({}); },
                                          PopupLoadingAds::Show, [] { PopupBuyStamina::Show({}, {}); }};
  // The words stand in the order of kPopups.
  kPopups[call.words.Choice({"exit", "update", "video", "stamina"})]();
}

void Shot(Call& call) {
  try {
    call.driver.Shot(call.words.Rest());
  } catch (const Fault& fault) {
    // RunCommand turns only a Refusal into an answer, so a picture that cannot be made has to
    // become one for the game to go on.
    throw Refusal(fault.what());
  }
}

// The lambdas capture nothing and so convert to plain function pointers, like the named functions
// beside them.
const std::map<std::string, void (*)(Call&)> kCommands = {
    {"step", [](Call& c) { c.driver.Step(c.words.Number(0)); }},
    {"look", Look},
    {"tap", [](Call& c) { c.driver.Tap(c.words.Word()); }},
    {"down", Down},
    {"up", Up},
    {"stick", [](Call& c) { Input::SetStick(c.words.Skip("off") ? Vec2{} : c.words.Point()); }},
    {"pointer", RawPointer},
    {"prefs", [](Call& c) { c.answer["prefs"] = ToJson(Prefs::All()); }},
    {"history", ListChanges},
    {"events", ListEvents},
    {"clock", [](Call& c) { c.driver.MoveClock(c.words.Number()); }},
    {"focus",
     [](Call& c) {
       // Choice returns the position of the word, so "on" is 1.
       c.driver.SetFocus(c.words.Choice({"off", "on"}) == 1);
     }},
    {"ads", SetAds},
    {"battle", [](Call& c) { Battles::Enter(c.driver, c.words); }},
    {"bot",
     [](Call& c) {
       c.driver.SetBot(c.words.Choice({"off", "on"}) == 1);
     }},
    {"monkey", PlayAtRandom},
    {"places", ListPlaces},
    {"memory", WeighHeap},
    {"popup", ShowPopup},
    {"shot", Shot},
    {"quit", [](Call&) { Application::Quit(); }},
};

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  Json answer{{"ok", true}};
  try {
    Words words(line);
    const std::string name = words.Word();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw Refusal("there is no command \"" + name + "\"");
    Call call{driver, words, answer};
    // What a command did before it refused stays done.
    command->second(call);
  } catch (const Refusal& refusal) {
    // The whole answer is replaced, so no half-filled fields go out beside the error.
    answer = {{"ok", false}, {"error", refusal.what()}};
  }
  // No indent keeps the answer on one line, and bytes that are not valid UTF-8 are replaced
  // instead of making dump throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Prefs::Values ReadPrefsFile(const std::string& path) {
  // With exceptions off, broken text parses to a discarded value, so a missing file, bad JSON and
  // a top-level array all fail the one test below.
  const Json file = Json::parse(Assets::ReadFile(path).value_or(""), nullptr, false);
  if (!file.is_object()) throw Fault(path + " is missing or is not a JSON object");
  Prefs::Values values;
  for (const auto& [key, value] : file.items()) {
    // Fractions, booleans, null and nested values are all refused.
    if (!value.is_string() && !value.is_number_integer())
      throw Fault(path + ": \"" + key + "\" is neither an integer nor a text");
    // Naming Prefs::Value in one branch gives both branches the same type.
    values[key] = value.is_string() ? Prefs::Value(value.get<std::string>()) : value.get<std::int64_t>();
  }
  return values;
}

}  // namespace astrion

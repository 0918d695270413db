/*
 * Plays the game by random touches, stick moves, focus changes, ad outcomes and clock jumps. In
 * each frame it first ages the fingers already down, acts if its countdown has run out, then lets
 * the driver run the frame and the watch check it. Act chooses between meddling, fighting and
 * pressing controls, and Touch puts each new finger down. The choices draw on one random stream,
 * so adding, dropping or reordering a draw changes what a seed replays.
 */
#include "playtest/Monkey.h"

#include <algorithm>

#include "battle/match/GameManager.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Input.h"
#include "engine/ui/Touchables.h"
#include "playtest/Driver.h"

namespace astrion {
namespace {

constexpr int kSecond = Time::kStepsPerSecond;
constexpr int kFirstFinger = 1 << 18;  // between a script's pointers and the driver's own
constexpr char kQuit[] = "PopupExit.BtnOkClick";
constexpr char kPause[] = "ButtonPause";

// A walk at random seldom gets through the menus to a battle, so at times it follows these signs.
constexpr std::string_view kSignsToBattle[] = {"Campain", "Challenge", "ButtonTower", "ButtonEndless",
                                               "Play",    "Fight",     "StartGame",   "SelectLevel"};

bool Has(std::string_view name, std::string_view part) { return name.find(part) != name.npos; }
// Cuts off the number, so "Shop.BtnBuy#2" and "Shop.BtnBuy#3" count as one handler. A name without
// # is kept whole, as find then returns npos.
std::string HandlerOf(const Control& control) {
  const std::string name = control.Name();
  return name.substr(0, name.find('#'));
}

// A paused match does not count, so Act goes on to press controls there and can find a way out.
bool IsFighting() {
  const GameManager* game = GameManager::instance;
  return game && game->gameState == StoryModeState::playing && Time::Scale() > 0 && Application::HasFocus();
}

}  // namespace

void Monkey::Play(double seconds) {
  // The ads and the bot are captured as they are now, before anything is changed, and put back
  // whether the run ends in time or by a refusal.
  const auto restore = [this, ads = LocalAds::Get().behaviour, bot = driver.IsBotOn()] {
    LetGo();
    driver.SetAds(ads);
    driver.SetBot(bot);
  };
  driver.SetFocus(true);
  try {
    for (auto left = std::llround(seconds * kSecond); left > 0 && !driver.IsQuitRequested(); --left) Frame();
  } catch (const Refusal&) {
    restore();
    throw;
  }
  restore();
}

void Monkey::Frame() {
  // While the app is away no finger moves and nothing new is tried, as nobody is touching the
  // screen.
  if (framesAway > 0) {
    if (--framesAway == 0) driver.SetFocus(true);
  } else {
    // Fingers age before new ones go down, so even a touch of one frame is held through a whole
    // driver frame.
    MoveFingers();
    if (--framesToAct <= 0) Act();
  }
  driver.Frame();
  watch.AfterFrame();
}

void Monkey::LetGo() {
  fingers.clear();
  Input::SetStick({});
  // The touches are cancelled, not lifted, so this sends no release to the buttons under them.
  Input::CancelAll();
  framesAway = 0;
  driver.SetFocus(true);
}

void Monkey::MoveFingers() {
  for (Finger& finger : fingers) {
    if (finger.drift != Vec2{}) Input::PointerMove(finger.id, finger.point += finger.drift);
    if (--finger.framesLeft > 0) continue;
    // A finger put down in the frame that opens the exit's question lands on its answer: lift it off.
    const Control* under = Touchables().At(finger.point);
    Input::PointerUp(finger.id, under && HandlerOf(*under) == kQuit ? Vec2{-1, -1} : finger.point);
  }
  // Touches start with at least one frame and lose one at a time, so those just lifted stand at
  // exactly 0.
  std::erase_if(fingers, [](const Finger& finger) { return finger.framesLeft == 0; });
}

void Monkey::Act() {
  // Bursts land in the middle of transitions, and pauses let delayed buttons and timers come.
  framesToAct = OneIn(3) ? rng.Range(1, 6) : OneIn(25) ? rng.Range(kSecond, 6 * kSecond) : rng.Range(6, 40);
  // The wish is redrawn in one act of forty, and half the draws repeat it, so it changes about
  // every eighty acts.
  if (OneIn(40)) wantsBattle = OneIn(2);
  if (OneIn(25)) return Meddle();
  if (IsFighting()) return Fight();

  if (OneIn(10)) return Touch({}, AnyPoint(), rng.Range(1, 10));
  if (OneIn(15))
    return Touch({}, AnyPoint(), rng.Range(5, 40), {rng.Range(-25.f, 25.f), rng.Range(-15.f, 15.f)});
  PressAControl();
  if (OneIn(12)) PressAControl();  // with a second finger, in the same frame
}

void Monkey::Fight() {
  // A temper lasts for the match, but for a rare change of mind. Half the draws are skilled and
  // the other three share the rest, a sixth each.
  if (!match || OneIn(300)) {
    match = GameManager::instance;
    temper = OneIn(2) ? Temper::skilled : static_cast<Temper>(rng.Range(1, 4));
  }
  driver.SetBot(temper == Temper::skilled || temper == Temper::meddling);
  if (temper == Temper::mashing && OneIn(3))
    Input::SetStick(OneIn(3) ? Vec2{} : Vec2{rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f)});
  // Mashing presses in every act, meddling in a third of them, and the others in one of thirty.
  if (temper == Temper::mashing || OneIn(temper == Temper::meddling ? 3 : 30)) PressAControl();
}

// What the phone does to a game.
void Monkey::Meddle() {
  constexpr double kJumps[] = {40, 600, 3600, 9 * 3600, 26 * 3600, 9 * 86400};
  // Two times in three only the ads change. Reward comes up in half of these draws and again in a
  // quarter of the rest, 5 in 8 altogether.
  if (!OneIn(3)) {
    return driver.SetAds(OneIn(2) ? LocalAds::Behaviour::reward
                                  : static_cast<LocalAds::Behaviour>(rng.Range(0, 4)));
  }
  if (OneIn(2)) {
    driver.SetFocus(false);
    framesAway = rng.Range(1, kSecond);
  }
  // This is drawn apart from the focus, so the clock may jump while the app is away, and one jump
  // in five goes back.
  if (OneIn(3)) {
    const double jump = kJumps[rng.Range(0, static_cast<int>(std::size(kJumps)))];
    driver.MoveClock(OneIn(5) ? -jump : jump);
  }
}

// A handler is drawn first and then one of its controls, so that a long list does not crowd out a button.
void Monkey::PressAControl() {
  const Touchables stage;
  std::map<std::string, std::vector<Vec2>> targets;
  for (const Stage::Item& item : stage.items) {
    const Control* control = Touchables::AsControl(item);
    if (const auto point = control ? stage.Reach(item) : std::nullopt)
      targets[HandlerOf(*control)].push_back(*point);
  }

  const std::vector<Vec2>* chosen = nullptr;
  float total = 0;
  for (const auto& [handler, points] : targets) {
    const float appeal = Appeal(handler);
    total += appeal;
    // Picks by weight in one pass: each handler replaces the choice so far with a chance of its
    // appeal over the total up to it. With appeals of 1 and 3 the second takes over in 3 cases of
    // 4.
    if (rng.Range(0.f, total) <= appeal) chosen = &points;
  }
  if (!chosen) return;
  const Vec2 point = (*chosen)[rng.Range(0, static_cast<int>(chosen->size()))];
  Touch(stage, point, OneIn(IsFighting() ? 4 : 20) ? rng.Range(5, 2 * kSecond) : rng.Range(1, 4));
}

float Monkey::Appeal(const std::string& handler) {
  const auto tried = presses.find(handler);
  // An untried handler scores 9, one pressed seven times 2, and the score sinks towards 1 without
  // reaching it. A sign to battle multiplies it by 12.
  const float novelty = 1 + 8.f / static_cast<float>(1 + (tried == presses.end() ? 0 : tried->second));
  // This comes before the signs, so pausing stays rare even when a battle is wanted.
  if (handler.empty() || Has(handler, kPause)) return 0.1f;
  const auto isSign = [&handler](std::string_view sign) { return Has(handler, sign); };
  return wantsBattle && std::ranges::any_of(kSignsToBattle, isSign) ? 12 * novelty : novelty;
}

void Monkey::Touch(const Touchables& stage, Vec2 point, int frames, Vec2 drift) {
  const Control* control = stage.At(point);
  const std::string handler = control ? HandlerOf(*control) : "";
  // A touch that would confirm the exit is dropped, since it would end the run.
  if (handler == kQuit) return;
  if (!handler.empty()) {
    ++presses[handler];
    // A disabled control still counts as tried, but the watch is told only of presses that could
    // work.
    if (control->interactable) watch.NotePress();
  }
  // The ids run from 262144 to 524287 and then wrap, which keeps them above a script's 99999 and
  // below the driver's 1048576.
  fingers.push_back({kFirstFinger + touches++ % kFirstFinger, point, drift, frames});
  Input::PointerDown(fingers.back().id, point);
}

Vec2 Monkey::AnyPoint() { return Stage::ScreenSize() * Vec2{rng.Range(0.f, 1.f), rng.Range(0.f, 1.f)}; }

}  // namespace astrion

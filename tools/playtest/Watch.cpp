/*
 * Checks the balances after every frame, and every 20 frames looks at where the game is and what
 * it is doing. A look records the places and modes reached, then hands each worrying condition to
 * Limit, which throws a Refusal once it has held too long. IsStill supplies many of those
 * conditions by comparing a subject with its state at the look before. Time is counted in frames,
 * not by a wall clock.
 */
#include "playtest/Watch.h"

#include <algorithm>
#include <malloc.h>

#include <fmt/format.h>

#include "battle/fighter/HPManager.h"
#include "battle/fighter/HeroControl.h"
#include "battle/match/GameManager.h"
#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "core/tables/Chapters.h"
#include "engine/time/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Touchables.h"
#include "playtest/Driver.h"
#include "playtest/View.h"

// Present only under the address sanitizer, which keeps a heap of its own.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace astrion {
namespace {

constexpr int kFramesPerLook = 20;
constexpr int kMinute = 60;
constexpr const char* kDifficulties[] = {"easy", "normal", "hard"};

// Both ModeOf and Modes build story names here, so what is reached can be matched with the full
// list. Chapters count from 0: difficulty 0 and chapter 0 give "Modes/story easy chapter 1".
std::string StoryMode(int difficulty, int chapter) {
  return fmt::format("Modes/story {} chapter {}", kDifficulties[difficulty], chapter + 1);
}

// The battle being fought in this scene.
std::string ModeOf(const std::string& scene) {
  // These three scenes name their mode by themselves. Any other scene counts as a story battle,
  // told apart by what the controller has selected.
  if (scene == StrScene::firstTut) return "Modes/tutorial";
  if (scene == StrScene::towerMode) return "Modes/tower";
  if (scene == StrScene::endlessMode) return "Modes/endless";
  const Controller& controller = *Controller::instance;
  return StoryMode(static_cast<int>(controller.modeStateSelected), controller.chapter);
}

std::size_t HeapInUse() {
  // The weak symbol's address is null without the sanitizer, so this tests whether the function
  // exists. Otherwise glibc's figures are added up, as large blocks mapped on their own are not in
  // uordblks.
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

void CheckBalances() {
  const DataManager* data = DataManager::instance;
  if (!data) return;
  const auto& game = data->gameData;
  const std::pair<const char*, int> balances[] = {{"gold", game.gold},
                                                  {"gems", game.gem},
                                                  {"health potions", game.hpItem},
                                                  {"mana potions", game.manaItem},
                                                  {"beans", game.beanItem},
                                                  {"stamina", data->towerModeData.stamina},
                                                  {"purifications", data->towerModeData.purify},
                                                  {"tickets", data->endlessModeData.ticket}};
  for (const auto& [name, balance] : balances) {
    // Zero is allowed; only a balance below it is refused.
    if (balance < 0) throw Refusal(fmt::format("a negative balance: {} {}", balance, name));
  }
}

// Asks for the same kind of control that View::Now would list as enabled and reachable, but stops
// at the first one found.
bool CanPressAnything() {
  const Touchables stage;
  return std::any_of(stage.items.rbegin(), stage.items.rend(), [&stage](const Stage::Item& item) {
    const Control* control = Touchables::AsControl(item);
    return control && control->interactable && item.placement.alpha > 0 && stage.Reach(item) &&
           !control->Name().empty();
  });
}

}  // namespace

std::vector<std::string> Watch::Modes() {
  std::vector<std::string> modes{"Modes/tutorial", "Modes/tower", "Modes/endless"};
  for (int difficulty = 0; difficulty < static_cast<int>(std::size(kDifficulties)); ++difficulty) {
    for (int chapter = 0; chapter < Chapters::count; ++chapter)
      modes.push_back(StoryMode(difficulty, chapter));
  }
  return modes;
}

void Watch::AfterFrame() {
  CheckBalances();
  if (++frames % kFramesPerLook == 0) Look();
}

void Watch::Look() {
  const View place = View::Place();
  reached.insert("Scenes/" + place.scene);
  if (!place.screen.empty()) reached.insert("Screens/" + place.screen);
  for (const std::string& popup : place.popups) reached.insert("Popups/" + popup);
  // Overwritten at every look in the loading scene, so the latest figure stands.
  if (place.scene == StrScene::gameLoading) heapAtRest = HeapInUse();

  const bool isClear = place.popups.empty();
  const bool hasStayed =
      IsStill("place", fmt::format("{} {} {}", place.scene, place.screen, fmt::join(place.popups, " ")));
  // Finding a control is dear, and a fight has its own ways of being stuck.
  const bool isFighting = GameManager::instance && isClear && Time::Scale() > 0;
  // CanPressAnything comes last, so the stage is searched only when the place has not changed and
  // no fight is on.
  Limit(kNothingToPress, hasStayed && !isFighting && !CanPressAnything(), 20);
  Limit("no way on from here", hasStayed && !isFighting, 5 * kMinute);
  // Reaching the main menu with no popup over it starts this wait again.
  Limit("no way to the main menu", place.screen != StrScreen::uiMainMenu || !isClear, 90 * kMinute);
  Limit("no way to a battle", !isFighting, 60 * kMinute);
  // Stopped time is accepted while a popup is open.
  Limit("time stands still", isClear && Time::Scale() == 0, kMinute);
  Limit("time runs slow", Time::Scale() > 0 && Time::Scale() < 1, 30);
  if (isFighting) reached.insert(ModeOf(place.scene));
  LookAtMatch(isFighting);
}

void Watch::LookAtMatch(bool isFighting) {
  using enum HeroState;
  // Outside a fight this is null, which makes every condition below false and resets its wait.
  const GameManager* game = isFighting ? GameManager::instance.Get() : nullptr;
  const bool isPlaying = game && game->gameState == StoryModeState::playing;
  Limit("the match neither goes on nor ends", game && !isPlaying, 30);

  std::string health;
  for (const auto& [side, fighter] : {std::pair{"the player", isPlaying ? game->_Player.Get() : nullptr},
                                      std::pair{"the opponent", isPlaying ? game->_Enemy.Get() : nullptr}}) {
    // Standing and walking do not count as busy, so a fighter may do either for as long as it
    // likes.
    const bool isBusy = fighter && !fighter->IsInAny(idle, moveForward, moveBack);
    const int hp = fighter ? static_cast<int>(fighter->_HP->curHP) : 0;
    // Health is part of the state, so a fighter that is held in one state but loses health is not
    // frozen. A fighter that is not busy leaves an empty string, which can equal the last one;
    // hence isBusy is tested again below.
    const bool isStill = IsStill(side, isBusy ? fmt::format("{} {}", IndexOf(fighter->heroState), hp) : "");
    Limit(side + std::string(" is frozen"), isBusy && isStill, 45);
    health += fmt::format("{} ", hp);
  }
  // IsStill stands first so that it records the health at every look, even when no match is being
  // played.
  Limit("nobody gets hurt", IsStill("health", health) && isPlaying, 10 * kMinute);
}

void Watch::Limit(const std::string& wait, bool holds, int seconds) {
  // A wait that is new, or that NotePress has erased, starts at the present frame and so has
  // lasted 0 frames.
  std::int64_t& since = waitingSince.try_emplace(wait, frames).first->second;
  if (!holds) since = frames;
  if (frames - since <= std::int64_t{seconds} * Time::kStepsPerSecond) return;
  // Starts the wait afresh before throwing, so that a caller who carries on is not refused again
  // at the very next look.
  since = frames;
  throw Refusal(fmt::format("stuck for {} s at {}: {}", seconds, lastSeen["place"], wait));
}

bool Watch::IsStill(const std::string& subject, std::string state) {
  // After the swap, `last` holds the new state and `state` the old one. Each call replaces the
  // record, so a subject must be asked about only once a look. A subject not seen before counts as
  // empty.
  std::string& last = lastSeen[subject];
  last.swap(state);
  return last == state;
}

}  // namespace astrion

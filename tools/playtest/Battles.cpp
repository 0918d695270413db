/*
 * Puts the game straight into a chosen battle and describes the one in progress as JSON. Enter
 * reads a command and picks a mode; the mode functions set the choice on the Controller and hand
 * over to Load, which draws frames until the new battle has a player. All of it works on the
 * game's shared instances, so Controller and DataManager must exist beforehand. Describe only
 * reads, and gives null when there is no battle.
 */
#include "playtest/Battles.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "battle/fighter/AtkManager.h"
#include "battle/fighter/HPManager.h"
#include "battle/fighter/HeroControl.h"
#include "battle/fighter/ManaManager.h"
#include "battle/match/GameManager.h"
#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "core/tables/Chapters.h"
#include "core/tables/Roster.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "playtest/Driver.h"
#include "playtest/Words.h"

namespace astrion::Battles {
namespace {

using Json = nlohmann::ordered_json;

// Indexed by the value of the state, so the names must stand in the order of the enum.
constexpr const char* kMatchStates[] = {"intro",     "startFight", "playing", "pause",        "delayWin",
                                        "delayLose", "win",        "lose",    "delayRevival", "revival"};
constexpr const char* kHeroStates[] = {"intro",   "idle",    "moveForward",     "moveBack",     "atk_1",
                                       "atk_2",   "atk_3",   "endAtk",          "resumeAtk",    "hit_0",
                                       "hit_1",   "hit_2",   "skill_1_power",   "skill_2",      "skill_3",
                                       "skill_4", "skill_5", "skill_6_defence", "skill_7_dash", "die"};
// Compares lengths only: a state added before the last one stops the build until it is named here,
// but the order has to be kept by hand.
static_assert(std::size(kMatchStates) == IndexOf(StoryModeState::revival) + 1);
static_assert(std::size(kHeroStates) == IndexOf(HeroState::die) + 1);

// Returns once the previous GameManager is gone and the new one has its player. Waiting for an
// instance alone could end at once on the old battle, which is why that one is remembered first.
void Load(Driver& driver, SceneState scene) {
  const Ref<GameManager> last = GameManager::instance;
  // The new battle starts at normal speed, whatever scale the last one was left at.
  Controller::instance->ChangeTimeScale(1);
  Controller::instance->LoadScene(scene, ScreenState::none);
  for (int frames = 0; last || !GameManager::instance || !GameManager::instance->_Player; ++frames) {
    if (frames > 30 * Time::kStepsPerSecond) throw Refusal("the battle did not begin");
    driver.Frame();
  }
}

// Turns "3,0,7" into three ids, each limited to the places in Roster::enemies. An empty list gives
// no ids, which Story takes as the level's usual enemies.
std::vector<int> ReadEnemies(const std::string& list) {
  std::vector<int> ids;
  std::istringstream stream(list);
  for (std::string id; std::getline(stream, id, ',');)
    ids.push_back(static_cast<int>(Words(id).Number(0, Roster::enemies.size() - 1)));
  return ids;
}

ModeState ReadDifficulty(Words& words) {
  if (words.Skip("hard")) return ModeState::hard;
  if (words.Skip("normal")) return ModeState::normal;
  // The word "easy" may be left out. Any other word stays unread, for Enter to take as the list of
  // enemies.
  words.Skip("easy");
  return ModeState::easy;
}

Json Describe(const HeroControl* fighter) {
  if (!fighter) return nullptr;
  return {{"class", ClassName(*fighter)},
          {"id", fighter->idHero},
          {"state", kHeroStates[IndexOf(fighter->heroState)]},
          {"hp", fighter->_HP->curHP},
          {"maxHP", fighter->_HP->maxHP},
          {"atk", fighter->_Atk->atk},
          {"mana", fighter->_Mana->curMana},
          {"maxMana", fighter->_Mana->maxMana},
          {"x", fighter->Position().x},
          {"y", fighter->Position().y}};
}

}  // namespace

// Levels count from 1, so level 25 uses entry 24, and at() throws for a level outside the list.
// Given enemies replace those in the shared level data for the length of the load.
void Story(Driver& driver, int level, ModeState difficulty, std::vector<int> enemies) {
  Controller& controller = *Controller::instance;
  controller.levelGameSelected = level;
  controller.chapter = Chapters::OfLevel(level);
  controller.modeStateSelected = difficulty;

  std::vector<int>& opponents = DataManager::instance->storyModeData.lstLevel.at(level - 1).lstEnemies;
  // A copy, as opponents refers to the level data itself and is about to be overwritten.
  const std::vector<int> usual = opponents;
  if (!enemies.empty()) opponents = std::move(enemies);
  Load(driver, SceneState::storyMode);
  // Put back only after Load has returned, so the new battle can start with the given enemies and
  // later ones find the usual list.
  opponents = usual;
}

void Tower(Driver& driver) {
  // The level comes from the player's progress and can't be chosen by the caller.
  Controller::instance->levelGameSelected = DataManager::instance->towerModeData.level;
  Load(driver, SceneState::tower);
}

void Endless(Driver& driver) { Load(driver, SceneState::endlessMode); }
void Tutorial(Driver& driver) { Load(driver, SceneState::tut); }

// Takes "tower", "endless", or "story" with a level, then optionally a difficulty and enemies, as
// in "story 25 hard 0,1". The focus is tested a second time after one frame, and only then is the
// command refused.
void Enter(Driver& driver, Words& words) {
  if (!Application::HasFocus()) driver.Frame();  // an ad may be about to close
  if (!Application::HasFocus()) throw Refusal("the game is held");
  if (words.Skip("tower")) return Tower(driver);
  if (words.Skip("endless")) return Endless(driver);
  words.Choice({"story"});
  const auto level = static_cast<int>(words.Number(1, Chapters::lastLevel));
  const ModeState difficulty = ReadDifficulty(words);
  Story(driver, level, difficulty, words.AtEnd() ? std::vector<int>{} : ReadEnemies(words.Word()));
}

Json Describe() {
  const GameManager* game = GameManager::instance;
  if (!game) return nullptr;
  // Either fighter may be missing, and then appears as null.
  return {{"state", kMatchStates[IndexOf(game->gameState)]},
          {"slow", game->isSlow},
          {"player", Describe(game->_Player)},
          {"enemy", Describe(game->_Enemy)}};
}

}  // namespace astrion::Battles

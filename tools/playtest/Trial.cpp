/*
 * Measures how a kind of fight turns out by playing it in full, once for each seed. Every fight
 * gets a driver of its own with a store made for the trial, enters its mode through Battles, gets
 * past the dialogue and leaves the match to the bot, or to nobody in an idle trial. Fight runs
 * frames until the match is over or the party is beaten, and Run merges the results.
 */
#include "playtest/Trial.h"

#include "battle/fighter/HPManager.h"
#include "battle/fighter/HeroControl.h"
#include "battle/match/EndlessMode.h"
#include "core/glue/Config.h"
#include "core/progress/DataManager.h"
#include "core/progress/RecordJson.h"
#include "core/tables/CSVReader.h"
#include "core/tables/Chapters.h"
#include "core/tutorial/TutorialPopup.h"
#include "engine/base/Fault.h"
#include "engine/time/Time.h"
#include "playtest/Battles.h"
#include "playtest/Driver.h"

namespace astrion {
namespace {

using namespace Struct_Json;

// Two hours of game time, after which a fight is taken to be stuck.
constexpr int kMostFrames = 2 * 3600 * Time::kStepsPerSecond;

Prefs::Values SaveFor(const Trial& trial) {
  // The tutorial starts from an empty store, as for a new player.
  if (trial.mode == Trial::Mode::tutorial) return {};

  GameData game = GameData::New(CSVReader{}.Load_HeroData_CSV());
  // Every hero is unlocked at the trial's level, so any party can be picked from the list.
  for (Hero& hero : game.lstHero) {
    hero.unlocked = true;
    hero.level = trial.heroLevel;
  }
  std::ranges::copy(trial.party, game.lstHerosSelected.begin());
  TutData tutorial{.curState = TutState::outTut, .saveState = TutState::outTut};
  return {{GameData::key, ToJson(&game)}, {TutData::key, ToJson(&tutorial)}, {Config::TUT_FIRST, 1}};
}

void Enter(Driver& driver, const Trial& trial) {
  DataManager& data = *DataManager::instance;
  // Gives all heroes the stats of the first, and does so before the match is entered.
  if (trial.hasEvenStats) std::ranges::fill(data.tempUpgradeHero.lstTempHeroStats, data.StatsOf(0));

  switch (trial.mode) {
    case Trial::Mode::story: return Battles::Story(driver, trial.level, trial.difficulty, trial.enemies);
    // Tower takes no level, so it is set in the shared data beforehand.
    case Trial::Mode::tower: data.towerModeData.level = trial.level; return Battles::Tower(driver);
    case Trial::Mode::endless: return Battles::Endless(driver);
    case Trial::Mode::tutorial: return Battles::Tutorial(driver);
  }
}

void SkipDialogue(Driver& driver, const Trial& trial) {
  if (!TutorialPopup::instance) return;
  // The dialogue gets two seconds before its button is tapped, as Tap refuses a control that is
  // hidden or covered.
  driver.Step(2);
  driver.Tap(trial.mode == Trial::Mode::tutorial ? "TutorialPopup.BtnSkip" : "TutorialPopup.BtnNext");
}

int Standing(const Party& party) {
  return static_cast<int>(std::ranges::count_if(party, &Hero_GamePlay_State::CanFight));
}

// Those who have not come in yet count as unhurt.
double HealthLeft(const GameManager& match) {
  const HPManager& health = *match._Player->_HP;
  // A dead fighter adds no loss here, as the count of those standing already covers it. With one
  // of three fallen and the fighter at 50 of 100, the result is (2 - 0.5) / 3 = 0.5.
  const double lost = match._Player->isDead ? 0 : 1 - static_cast<double>(health.curHP) / health.maxHP;
  const auto size = std::ranges::count_if(match.heroState_Player, &Hero_GamePlay_State::IsTaken);
  return (Standing(match.heroState_Player) - lost) / static_cast<double>(size);
}

TrialResult Fight(const Trial& trial, std::uint64_t seed) {
  Driver driver({.saveDir = {}, .prefs = SaveFor(trial), .seed = seed});
  Enter(driver, trial);
  SkipDialogue(driver, trial);
  driver.SetBot(!trial.isIdle);

  // The match exists only after Enter, so it is looked up here and not earlier.
  const GameManager& match = *GameManager::instance;
  const auto isLost = [&] {
    if (trial.mode == Trial::Mode::tutorial) return false;
    // If neither side has anyone left, this is no loss and the game's own verdict is awaited.
    return Standing(match.heroState_Player) == 0 && Standing(match.heroState_Enemy) > 0;
  };

  TrialResult result{.fights = 1};
  for (int frame = 0; !match.isGameOver && !isLost(); ++frame) {
    if (frame == kMostFrames) throw Fault("the fight of seed " + std::to_string(seed) + " does not end");
    driver.Frame();
    result.seconds += Time::Delta();
  }
  result.wins = match.gameState == StoryModeState::delayWin;
  // Whatever ended without a win or a beaten party counts here.
  result.timeouts = !result.wins && !isLost();
  if (result.wins) result.health = HealthLeft(match);
  if (const auto* run = dynamic_cast<const EndlessMode*>(&match)) result.kills = run->killNumber;
  return result;
}

}  // namespace

TrialResult& TrialResult::operator+=(const TrialResult& other) {
  fights += other.fights;
  wins += other.wins;
  timeouts += other.timeouts;
  // The fights are already added up, so this is the other's share of the new total. Three fights
  // with a mean of 10 seconds and one of 30 give a weight of 1/4 and a mean of 15.
  const double weight = static_cast<double>(other.fights) / fights;
  for (const auto mean : {&TrialResult::seconds, &TrialResult::health, &TrialResult::kills})
    this->*mean = std::lerp(this->*mean, other.*mean, weight);
  return *this;
}

Trial Trial::AtPar(int level) {
  Trial trial{.level = level, .heroLevel = level};
  // Levels past the middle of the game are played by three heroes, earlier ones by the trial's
  // default party.
  if (level > Chapters::lastLevel / 2) trial.party = {0, 1, 2};
  return trial;
}

TrialResult Trial::Run(int seeds, int firstSeed) const {
  // Seed 5 at level 12 becomes 512. Levels below 100 cannot run into the next seed's numbers.
  TrialResult total;
  // Each level draws its own numbers, so that one lucky seed does not flatter them all.
  for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) total += Fight(*this, 100 * seed + level);
  return total;
}

}  // namespace astrion

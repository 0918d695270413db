/*
 * Runs batches of simulated fights and prints a Markdown table of how the bot fared, one row for
 * each level, floor, hero or enemy. The command line picks a `Table`, whose function turns a row
 * number into a `Trial`. `Adjusted` then lays the user's choices over that trial before it runs
 * with the given seeds. Results are printed row by row and summed for a closing line.
 */
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/RunProgram.h"
#include "core/tables/Chapters.h"
#include "core/tables/Data.h"
#include "core/tables/Roster.h"
#include "engine/base/Fault.h"
#include "playtest/Trial.h"

namespace astrion {
namespace {

// Zero for `heroLevel` and an empty `party` or `enemies` mean that the row's own choice stands.
// The wide default of 0 to 1000 is cut down to the table's own rows.
struct Options {
  int seeds = 20, firstSeed = 1;
  int from = 0, to = 1000;
  std::vector<int> party, enemies;
  int level = 30, heroLevel = 0;
  ModeState difficulty = ModeState::easy;
  bool hasEvenStats = false, isIdle = false;
};

// `first` and `last` are both included, and `trial` is called with each row number between them.
struct Table {
  const char* heading;
  int first, last;
  Trial (*trial)(int row, const Options&);
};

const std::map<std::string, Table> kTables{
    {"story",
     {"level", 1, Chapters::lastLevel, [](int level, const Options&) { return Trial::AtPar(level); }}},
    {"tower",
     {"floor", 1, Data::towerTopFloor,
      [](int floor, const Options& options) {
        // The floor is the row, so `--level` sets the heroes' level here.
        return Trial{.mode = Trial::Mode::tower, .level = floor, .heroLevel = options.level};
      }}},
    {"endless", {"run", 1, 1, [](int, const Options&) { return Trial{.mode = Trial::Mode::endless}; }}},
    {"tutorial", {"fight", 1, 1, [](int, const Options&) { return Trial{.mode = Trial::Mode::tutorial}; }}},
    {"heroes",
     {"hero", 0, Roster::heroes.size() - 1,
      [](int hero, const Options& options) {
        // The hero of the row fights alone, at the same level as the story level.
        return Trial{.level = options.level, .party = {hero}, .heroLevel = options.level};
      }}},
    {"enemies",
     {"enemy", 0, Roster::enemies.size() - 1,
      [](int enemy, const Options& options) {
        return Trial{.level = options.level, .enemies = {enemy}, .heroLevel = options.level};
      }}},
};

// The lists and the hero level replace the row's values only when given, while difficulty, even
// stats and idleness are written every time. A table that set one of those three itself would lose
// it here.
Trial Adjusted(Trial trial, const Options& options) {
  if (!options.party.empty()) trial.party = options.party;
  if (!options.enemies.empty()) trial.enemies = options.enemies;
  if (options.heroLevel > 0) trial.heroLevel = options.heroLevel;
  trial.difficulty = options.difficulty;
  trial.hasEvenStats = options.hasEvenStats;
  trial.isIdle = options.isIdle;
  return trial;
}

void PrintRow(const std::string& name, const TrialResult& result) {
  // Health is a fraction until here: 0.42 is printed as 42%.
  fmt::print("| {:>5} | {:>4}/{:<4} | {:>11} | {:>7.0f} | {:>10.0f}% |", name, result.wins, result.fights,
             result.timeouts, result.seconds, 100 * result.health);
  if (result.kills > 0) fmt::print(" {:.1f} kills", result.kills);
  fmt::print("\n");
  // Fights can take a while, so each row is pushed out as soon as it is known, even into a pipe.
  std::fflush(stdout);
}

void Print(const Table& table, const Options& options) {
  fmt::print("| {:>5} |   wins    | out of time | seconds | health left |\n|---|---|---|---|---|\n",
             table.heading);
  TrialResult total;
  // Asking for 5 to 8 gives four rows. A range that lies wholly outside the table gives none, only
  // the heading.
  for (int row = std::max(table.first, options.from); row <= std::min(table.last, options.to); ++row) {
    const Trial trial = Adjusted(table.trial(row, options), options);
    const TrialResult result = trial.Run(options.seeds, options.firstSeed);
    PrintRow(std::to_string(row), result);
    total += result;
  }
  // The sum is worth a line only when it covers more than one row: with 20 seeds, a single row's
  // 20 fights are not above 20.
  if (total.fights > options.seeds) PrintRow("all", total);
}

int Run(int argc, char** argv) {
  // `CLI::Range` includes both ends, so the highest id is one less than the size.
  const auto ids = [](const auto& roster) { return CLI::Range(0, static_cast<int>(roster.size()) - 1); };
  const std::map<std::string, ModeState> difficulties{
      {"easy", ModeState::easy}, {"normal", ModeState::normal}, {"hard", ModeState::hard}};
  std::string table;
  Options options;

  CLI::App flags("Has the bot fight, and prints how it fared; see docs/balance.md", "balance");
  // Options take their defaults when they are added, so this must come before them. It lets
  // `--party 0,3` mean two ids.
  flags.option_defaults()->delimiter(',');
  flags.add_option("table", table, "What each row is")->required()->check(CLI::IsMember(kTables));
  flags.add_option("--seeds", options.seeds, "Fights for each row")->check(CLI::PositiveNumber);
  flags.add_option("--first-seed", options.firstSeed, "For other fights than the usual ones");
  flags.add_option("--from", options.from, "The first row");
  flags.add_option("--to", options.to, "The last row");
  flags.add_option("--level", options.level, "The story level of heroes and enemies; the tower's hero level")
      ->check(CLI::Range(1, Chapters::lastLevel));
  flags.add_option("--hero-level", options.heroLevel, "In place of the story level");
  flags.add_option("--party", options.party, "Hero ids")->expected(1, 3)->check(ids(Roster::heroes));
  flags.add_option("--enemies", options.enemies, "Enemy ids")->expected(1, 3)->check(ids(Roster::enemies));
  // The word is looked up and replaced by its `ModeState`; a word that is not in the map is
  // refused.
  flags.add_option("--difficulty", options.difficulty)->transform(CLI::CheckedTransformer(difficulties));
  flags.add_flag("--even-stats", options.hasEvenStats, "Give every hero the stats of hero 0");
  flags.add_flag("--idle", options.isIdle, "The player does nothing");
  // On a bad argument or a call for help this macro prints the message and returns from `Run`, so
  // no fight starts.
  CLI11_PARSE(flags, argc, argv);

  // `at` finds its entry because `IsMember` has already checked the name against the same map.
  Print(kTables.at(table), options);
  return 0;
}

}  // namespace
}  // namespace astrion

int main(int argc, char** argv) { return astrion::RunProgram(astrion::Run, argc, argv); }

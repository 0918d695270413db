// What a frame costs in the thick of a fight.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "battle/match/GameManager.h"
#include "bench/Fights.h"
#include "bench/Figures.h"
#include "bench/TimedGame.h"
#include "bench/floor/Floor.h"
#include "core/tables/Chapters.h"
#include "engine/base/Fault.h"
#include "playtest/Battles.h"

namespace astrion::bench {
namespace {

// The sums in `Comparison` run over this many frames, so its note divides by it to show one
// frame's share.
constexpr int kFramesTimed = 400, kKills = 200;

struct Comparison {
  Times game, floor;     // of all the frames
  int drawCalls = 0;     // the most
  double triangles = 0;  // of all the frames

  // Both sums cover equally many frames, so their quotient is also that of the average frames.
  double Ratio() const { return game.wall / floor.wall; }
  std::string Note() const {
    return fmt::format("{:.2f} / {:.2f} ms; {:.2f} by processor time; {:.0f} triangles",
                       game.wall / kFramesTimed, floor.wall / kFramesTimed, game.processor / floor.processor,
                       triangles / kFramesTimed);
  }
};

// The two take turns frame by frame, so that both meet the same machine.
Comparison CompareWithFloor(TimedGame& game) {
  Floor floor;
  // Both sides run a little before the count begins, so that what they do only at first stays out
  // of the sums.
  floor.Frame();
  game.Play(1);

  Comparison cost;
  for (int i = 0; i < kFramesTimed; ++i) {
    const FrameCost& frame = game.Frame();
    cost.game += frame.times;
    cost.drawCalls = std::max(cost.drawCalls, frame.drawCalls);
    cost.triangles += frame.triangles;
    // Started after the game's frame, the watch covers the floor's frame alone.
    const Stopwatch watch;
    floor.Frame();
    cost.floor += watch.Elapsed();
  }
  return cost;
}

void MeasureBusyFights(Figures& figures) {
  TimedGame game;
  std::vector<Comparison> arenas;
  for (int chapter = 0; chapter < Chapters::count; ++chapter) {
    // `chapter` counts from 0 and `FirstLevel` is asked from 1, so the first round uses
    // `FirstLevel(1) - 1`.
    Battles::Story(game.driver, Chapters::FirstLevel(chapter + 1) - 1, ModeState::hard);
    game.BeginBattle("a busy fight");
    // It binds to the match of the moment, so it is called anew for each battle and only once that
    // battle has begun.
    KeepFightBusy(game.driver);
    const Comparison& cost = arenas.emplace_back(CompareWithFloor(game));
    if (figures.isDetailed) figures.Show(Chapters::names[chapter], cost.Ratio(), "x", cost.Note());
  }
  const Comparison worst = std::ranges::max(arenas, {}, &Comparison::Ratio);
  figures.Check("busy fight's frame / floor's", worst.Ratio(), 1.5, "x", worst.Note());
  // The highest draw count is sought on its own and may belong to another arena than the worst
  // ratio.
  figures.Check("most draw calls in it", std::ranges::max(arenas, {}, &Comparison::drawCalls).drawCalls, 25,
                "");
}

void StepOfBusyFight(benchmark::State& state) {
  Driver driver({.prefs = EndGameSave()});
  Battles::Story(driver, 30, ModeState::hard);
  KeepFightBusy(driver);
  driver.Step(3);
  benchmark::IterationCount sounds = 0;
  for ([[maybe_unused]] auto _ : state) {
    driver.Frame();
    sounds += std::ssize(driver.TakeEvents());
  }
  // One sound in 600 frames is the least allowed: 6000 iterations need 10. Below 600 iterations
  // the quotient is 0, so short trial runs pass.
  if (sounds < state.iterations() / 600) throw Fault("the busy fight went quiet");
}
BENCHMARK(StepOfBusyFight)->Unit(benchmark::kMicrosecond);

// Stands in for the library's console output and keeps only the processor time per iteration, in
// the microseconds that the benchmark was registered with.
struct StepReporter : benchmark::BenchmarkReporter {
  // Returning false would keep the benchmarks from running.
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override { microseconds = runs.at(0).GetAdjustedCPUTime(); }

  double microseconds = 0;
};

void MeasureEndlessRun(Figures& figures) {
  TimedGame game;
  Battles::Endless(game.driver);
  game.BeginBattle("an endless run");
  KeepFightBusy(game.driver);
  const Comparison first = CompareWithFloor(game);
  for (int kill = 0; kill < kKills; ++kill) {
    // After each knockout, frames run until the match is playing again, and a little more play
    // follows before the next one.
    KnockOut(*GameManager::instance->_Enemy);
    while (!IsPlaying()) game.driver.Frame();
    // These steps go through the driver alone, while `Play` goes through the timed game.
    game.driver.Step(1);
    game.Play(0.1);
  }
  const Comparison last = CompareWithFloor(game);
  // Each ratio is already measured against the floor, so a machine that slows down midway weighs
  // little. From 1.25 to 1.5 times the floor gives 1.2, which just passes.
  figures.Check("frame after 200 kills / first", last.Ratio() / first.Ratio(), 1.2, "x",
                fmt::format("{:.2f} and {:.2f} times the floor; {} draw calls", last.Ratio(), first.Ratio(),
                            last.drawCalls));
}

}  // namespace

void MeasureFrames(Figures& figures) {
  MeasureBusyFights(figures);
  StepReporter step;
  // This fills in `step.microseconds`, so it must run before the check below reads it.
  benchmark::RunSpecifiedBenchmarks(&step);
  figures.Check("its step alone", step.microseconds, 50, "us");
  MeasureEndlessRun(figures);
}

}  // namespace astrion::bench

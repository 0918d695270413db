/*
 * Turns the command line into a choice of measurements and runs them on one shared Figures, whose
 * count of misses decides the exit code. The same program also serves as its own subject: started
 * with one of two hidden flags, it does a single task, prints its peak memory and ends before any
 * measurement.
 */
#include <CLI/CLI.hpp>
#include <SDL.h>

#include "app/RunProgram.h"
#include "bench/Figures.h"
#include "engine/base/Fault.h"

namespace astrion::bench {
namespace {

// The names here are also the arguments that IsMember accepts. Measurements run in this order,
// whatever order they were asked for in.
const std::vector<std::pair<std::string, void (*)(Figures&)>> kMeasurements{
    {"frames", MeasureFrames}, {"hitches", MeasureHitches},     {"openings", MeasureOpenings},
    {"start", MeasureStartUp}, {"footprint", MeasureFootprint}, {"loop", MeasureLoop},
};

int Run(int argc, char** argv) {
  Figures figures;
  std::vector<std::string> chosen;
  bool showsFirstPicture = false, visitsEverything = false;

  CLI::App flags("Prints each figure of docs/performance.md beside its budget", "bench");
  flags.add_option("measurements", chosen, "Only these")->check(CLI::IsMember(kMeasurements));
  flags.add_option("--runs", figures.runs, "The best of so many")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  flags.add_flag("--detail", figures.isDetailed, "Also every arena, screen and event");
  // An empty group keeps a flag out of the help text.
  flags.add_flag("--first-picture", showsFirstPicture)->group("");
  flags.add_flag("--visit-everything", visitsEverything)->group("");
  // Returns from Run at once for --help or a wrong argument.
  CLI11_PARSE(flags, argc, argv);

  // Both settings must be in place before SDL starts its subsystems.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (showsFirstPicture || visitsEverything) {
    showsFirstPicture ? ShowFirstPicture() : VisitEverything();
    return 0;
  }
  for (const auto& [name, measure] : kMeasurements) {
    if (chosen.empty() || std::ranges::count(chosen, name) > 0) measure(figures);
  }
  return figures.Misses() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace astrion::bench

int main(int argc, char** argv) { return astrion::RunProgram(astrion::bench::Run, argc, argv, 2); }

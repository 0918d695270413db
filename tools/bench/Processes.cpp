// Start-up, memory and size. The first two need fresh processes.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <fmt/format.h>

#include "bench/Figures.h"
#include "bench/TimedGame.h"
#include "bench/Tour.h"
#include "bench/floor/Floor.h"
#include "engine/base/Fault.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Window.h"

namespace astrion::bench {
namespace {

namespace fs = std::filesystem;

// The huge default loses to any real time under std::min, so it can stand for "not measured yet".
struct Answer {
  double milliseconds = 1e9;  // until it was given
  double megabytes = 0;
};

// Runs a program from the home folder and reads the one number it prints, its peak memory. The
// time is taken as soon as that line arrives and before pclose, so the program's shutdown isn't
// counted.
Answer Ask(std::string_view program, std::string_view argument = {}) {
  const std::string command = fmt::format("exec '{}{}' {}", Assets::Home(), program, argument);
  const Stopwatch watch;
  FILE* output = popen(command.c_str(), "r");
  char line[64] = {};
  const bool answered = output && std::fgets(line, sizeof line, output);
  const Answer answer{watch.Elapsed().wall, std::strtod(line, nullptr)};
  // pclose waits for the program to end, so a bad exit after a good answer is a failure too.
  if (!output || pclose(output) != 0 || !answered) throw Fault(command + " failed");
  return answer;
}

// Adds up folders recursively. A file of 5242880 bytes counts as 5 MB.
double MegabytesOnDisk(const fs::path& path) {
  if (!fs::is_directory(path)) return static_cast<double>(fs::file_size(path)) / (1 << 20);
  double megabytes = 0;
  for (const auto& entry : fs::directory_iterator(path)) megabytes += MegabytesOnDisk(entry);
  return megabytes;
}

}  // namespace

// std::endl flushes the line at once, which matters because Ask stops its watch on receiving it.
void ShowFirstPicture() {
  // The same folder each time, so that the best run is that of a player who comes back.
  Driver driver({.saveDir = Assets::Home() + "bench_save", .size = {kWidth, kHeight}, .live = true});
  driver.Frame();
  driver.OpenWindow().Draw();
  driver.OpenWindow().Present();
  FinishDrawing();
  std::cout << PeakMegabytes() << std::endl;
}

// The menus come first because a TimedGame starts in the main menu, while the arenas leave it in a
// battle.
void VisitEverything() {
  TimedGame game;
  TourMenus(game);
  TourArenas(game);
  std::cout << PeakMegabytes() << std::endl;
}

void MeasureStartUp(Figures& figures) {
  double game = Answer().milliseconds, floor = game;
  // Both programs take turns, so a slow spell of the machine touches both. With 3 runs each is
  // started 15 times and its fastest start is kept.
  for (int run = 0; run < 5 * figures.runs; ++run) {
    floor = std::min(floor, Ask("bench_floor").milliseconds);
    game = std::min(game, Ask("bench", "--first-picture").milliseconds);
  }
  figures.Check("first picture / floor's", game / floor, 1.5, "x",
                fmt::format("{:.0f} / {:.0f} ms", game, floor));
}

void MeasureFootprint(Figures& figures) {
  // Any argument makes the floor draw 60 frames instead of one before it reports its memory.
  const double floor = Ask("bench_floor", "--run").megabytes,
               game = Ask("bench", "--visit-everything").megabytes;
  figures.Check("peak memory above the floor's", game - floor, 60, "MB",
                fmt::format("{:.0f} - {:.0f} MB", game, floor));

  double size = 0;
  for (const char* part : {"astrion", "assets", "fonts"}) size += MegabytesOnDisk(Assets::Home() + part);
  figures.Check("program and assets", size, 20, "MB");
}

}  // namespace astrion::bench

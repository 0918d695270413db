/*
 * Builds a driver from the command line's flags, then runs one command for each line of standard
 * input and prints its reply. It goes on until the input ends or a command asks to quit, and then
 * calls the driver's Quit. A bad clock or size throws a Fault before the driver exists.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/RunProgram.h"
#include "engine/base/Fault.h"
#include "engine/platform/Window.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"

namespace astrion {
namespace {

int Run(int argc, char** argv) {
  DriverSettings settings;
  // The clock's text starts from the settings' own default, so the help shows it and it parses
  // back when the flag is left out.
  std::string prefsFile, clock = settings.clock.ToString(), size = "1280x720";

  CLI::App flags("Plays the game from commands on standard input; see docs/playtest.md", "playtest");
  flags.add_option("--save-dir", settings.saveDir, "Where progress is kept")->type_name("DIR")->required();
  flags.add_option("--prefs", prefsFile, "A JSON object to write into the store first")->type_name("FILE");
  flags.add_option("--seed", settings.seed, "The seed of every random draw")->capture_default_str();
  flags.add_option("--clock", clock, "The local time at start")->capture_default_str();
  flags.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
  try {
    flags.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    // A request for help arrives as a Success, is printed here and ends the run. Other parse
    // errors pass on to the caller.
    return flags.exit(answered);
  }

  const auto start = DateTime::Parse(clock);
  if (!start) throw Fault("--clock " + clock + " is not a time such as 2026-03-10T12:00:00");
  const auto windowSize = ParseWindowSize(size);
  if (!windowSize) throw Fault("--size " + size + " is not a size such as 1280x720");
  settings.clock = *start;
  settings.size = *windowSize;
  if (!prefsFile.empty()) settings.prefs = ReadPrefsFile(prefsFile);

  Driver driver(settings);
  for (std::string line; !driver.IsQuitRequested() && std::getline(std::cin, line);) {
    // Blank lines get no reply. std::endl flushes, so a program on the other end of a pipe can
    // wait for each answer.
    if (line.find_first_not_of(" \t\r") != std::string::npos)
      std::cout << RunCommand(driver, line) << std::endl;
  }
  driver.Quit();
  return 0;
}

}  // namespace
}  // namespace astrion

int main(int argc, char** argv) { return astrion::RunProgram(astrion::Run, argc, argv); }

#include <random>

#include <CLI/CLI.hpp>

#include "app/FrameLoop.h"
#include "app/Game.h"
#include "app/RunProgram.h"
#include "engine/Engine.h"
#include "engine/base/Fault.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

namespace astrion {
namespace {

int Run(int argc, char** argv) {
  std::string size = "1280x720", saveDir;
  bool fullscreen = false;

  CLI::App flags(kGameTitle, "astrion");
  flags.set_version_flag("--version", std::string(kGameTitle) + " " + ASTRION_VERSION);
  flags.add_flag("--fullscreen", fullscreen, "Fill the screen");
  flags.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
  flags.add_option("--save-dir", saveDir, "Where progress is kept")->type_name("DIR");
  try {
    flags.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    return flags.exit(answered);
  }
  const auto windowSize = ParseWindowSize(size);
  if (!windowSize) throw Fault("--size " + size + " is not a size such as 1280x720");

  // The store is claimed first. The game's first step is taken before the window opens, so that the pictures
  // of the first frame are begun while the graphics driver starts.
  Engine engine({.dataFolder = saveDir.empty() ? Application::DefaultDataFolder("astrion-arena") : saveDir,
                 .seed = std::random_device()(),
                 .screenSize = *windowSize,
                 .sound = true});
  StartGame({.browser = Application::OpenInBrowser});
  engine.Step();
  Window window({.title = kGameTitle, .size = *windowSize, .fullscreen = fullscreen});
  window.SetIcon(Sprite::Load("ui/app_icon"));
  RunFrameLoop(engine, window);
  return 0;
}

}  // namespace
}  // namespace astrion

int main(int argc, char** argv) { return astrion::RunProgram(astrion::Run, argc, argv); }

/*
 * Runs the game frame by frame, in a fixed order from input through hooks, jobs and tweens to
 * destruction, scene change and saving. Engine and Application share one state for each run, so a
 * hold or a quit that game code asks for is only noted there and acted on later. An overlay cuts
 * the frame down to its own hooks, and a window without focus leaves nothing of it.
 */
#include "engine/Engine.h"

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/physics/Box.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/store/Prefs.h"
#include "engine/time/DateTime.h"
#include "engine/time/Jobs.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace astrion {
namespace {

struct RunState {
  std::string dataFolder;
  bool windowFocused = true;
  Ref<Node> overlay;
  bool toldFocused = true;
  bool quitRequested = false, hasQuit = false;
};

RunState& Run() { return PerRun<RunState>(); }

// The game hears of a change between frames, never from inside the call that caused it.
void AnnounceFocus() {
  const bool focused = Application::HasFocus();
  // The new state is stored before any hook runs, so each change is told once, and a hold that is
  // taken and released between two checks is not told at all.
  if (std::exchange(Run().toldFocused, focused) == focused) return;
  if (!focused) Input::CancelAll();
  Mixer::Get().SetPaused(!focused);
  World::Get().Broadcast([focused](Component& each) { each.OnFocus(focused); });
  World::Get().Broadcast([focused](Component& each) { each.OnPause(!focused); });
}

}  // namespace

Engine::Engine(const EngineSettings& settings) {
  detail::EndRun();  // whatever was used with no engine running, or left by one that failed to start
  if (!settings.dataFolder.empty()) Prefs::Open(settings.dataFolder);
  Run().dataFolder = settings.dataFolder;
  Random::Seed(settings.seed);
  if (settings.clock) WallClock::Use(*settings.clock);
  Stage::SetScreenSize(settings.screenSize);
  if (settings.sound) Mixer::Get().Open();
}

Engine::~Engine() {
  // Objects go first, since their last hooks may still use the state that EndRun drops.
  World::Get().DestroyEverything();
  detail::EndRun();
}

void Engine::Step() {
  sceneIsNew = false;
  // SetWindowFocus has already told the hooks by now.
  if (!Run().windowFocused) return Input::CancelAll();
  AnnounceFocus();
  Canvas::FitAll();
  // Leaving before Time::BeginFrame keeps the game's clock still while an overlay is up.
  if (Run().overlay) return StepHeld();

  World& world = World::Get();
  Time::BeginFrame();
  Input::Dispatch();
  Jobs::RunPosted();
  world.RunStarts();
  world.RunUpdates();
  Jobs::RunWaits();
  Tween::StepAll();
  world.RunAnimations();
  // Late updates come after the animations, so they see this frame's pose.
  world.RunLateUpdates();
  Box::ReportContacts();
  Jobs::RunEndOfFrame();
  world.RunDestruction();
  // The scene changes only here, once the old one's hooks for this frame are done.
  sceneIsNew = Scenes::ApplyChange();
  if (sceneIsNew) Stage::BeginScene();
  Mixer::Get().LetGoOfFinished();
  // A hold that began during this frame is told now, not a frame later.
  AnnounceFocus();
  Prefs::Commit();
}

void Engine::StepHeld() {
  // Taken before the input, because a press can call Resume and empty the Ref while the overlay's
  // hooks have yet to run.
  const Node& overlay = *Run().overlay;
  Input::Dispatch();
  World::Get().RunStarts(&overlay);
  World::Get().RunUpdates(&overlay);
  World::Get().RunDestruction();
  AnnounceFocus();
  Prefs::Commit();
}

void Engine::SetWindowFocus(bool focused) {
  Run().windowFocused = focused;
  AnnounceFocus();
  Prefs::Commit();
}

bool Engine::HasWindowFocus() const { return Run().windowFocused; }
bool Engine::IsQuitRequested() const { return Run().quitRequested; }

void Engine::Quit() {
  // Marked first, so an OnQuit hook that calls Quit again returns at once.
  if (std::exchange(Run().hasQuit, true)) return;
  World::Get().Broadcast([](Component& each) { each.OnQuit(); });
  Prefs::Commit();
}

void Application::Quit() { Run().quitRequested = true; }
bool Application::HasFocus() { return Run().windowFocused && !Run().overlay; }
// Follows what the hooks were last told, whereas HasFocus changes at once.
bool Application::IsHeld() { return !Run().toldFocused; }

void Application::HoldFor(Node& overlay) { Run().overlay = overlay; }
void Application::Resume() { Run().overlay = nullptr; }
const std::string& Application::DataFolder() { return Run().dataFolder; }

std::string Application::DefaultDataFolder(const std::string& program) {
  char* path = SDL_GetPrefPath(nullptr, program.c_str());
  if (!path) throw Fault(std::string("there is no folder for saved progress: ") + SDL_GetError());
  std::string folder = path;
  // SDL allocated the path, so it is copied and then given back to SDL.
  SDL_free(path);
  return folder;
}

bool Application::OpenInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace astrion

#include "engine/platform/Window.h"

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Fault.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace astrion {
namespace {

constexpr int kSmallestWidth = 320, kSmallestHeight = 180, kLargestSide = 8192;

[[noreturn]] void Fail(const std::string& what) { throw Fault(what + ": " + SDL_GetError()); }

}  // namespace

std::optional<Vec2> ParseWindowSize(std::string_view text) {
  int width = 0, height = 0;
  char extra = 0;
  if (std::sscanf(std::string(text).c_str(), "%5dx%5d%c", &width, &height, &extra) != 2) return std::nullopt;
  if (width < kSmallestWidth || height < kSmallestHeight || std::max(width, height) > kLargestSide)
    return std::nullopt;
  return Vec2{width, height};
}

Window::Video::Video(bool offscreen) {
#ifdef __GLIBC__
  // The graphics driver and the rasteriser start many threads, and glibc would give each an arena of its own
  // that holds on to what was freed there.
  mallopt(M_ARENA_MAX, 2);
#endif
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR")) {
    // Wayland cannot work without that folder, and complains aloud when it is tried.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  // The game turns a request to terminate into an ordinary quit; a tool just ends.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

  // With no display, SDL quietly settles for a window that nobody can see.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!offscreen && !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Fault("there is no display to open a window on");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const WindowSettings& settings)
    : video(settings.offscreen), window(nullptr, SDL_DestroyWindow), renderer(nullptr, SDL_DestroyRenderer) {
  // OpenGL takes a while to start, in which the rasteriser can begin on what the game shows first.
  display = std::make_unique<Display>(nullptr, settings.live);
  Stage::SetDisplay(display.get());
  Stage::Prepare(Scenes::Root());
  // The display goes with a window that fails to open, so the stage must not keep it.
  const auto fail = [](const std::string& what) {
    Stage::SetDisplay(nullptr);
    Fail(what);
  };

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(settings.size.x), static_cast<int>(settings.size.y), flags));
  if (!window) fail("the window cannot be opened");
  SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);
  SDL_StopTextInput();

  renderer.reset(SDL_CreateRenderer(
      window.get(), -1, SDL_RENDERER_ACCELERATED | (settings.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC)));
  if (!renderer) fail("OpenGL is not available");
  display->Attach(renderer.get());
  MeasureScreen();
}

Window::~Window() { Stage::SetDisplay(nullptr); }

void Window::SetIcon(Sprite icon) {
  Bitmap bitmap = icon.Rasterise(128, Form::normal);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                            32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::MeasureScreen() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  Stage::SetScreenSize({width, height});
  Canvas::FitAll();
}

bool Window::IsMinimised() const {
  return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::Draw() { display->Draw(Stage::Collect()); }
void Window::Present() { SDL_RenderPresent(renderer.get()); }
int Window::DrawCalls() const { return display->DrawCalls(); }
int Window::Triangles() const { return display->Triangles(); }
bool Window::IsWhole() const { return display->IsWhole(); }

void Window::SavePng(const std::string& path) {
  const Vec2 size = Stage::ScreenSize();
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 24,
                                     SDL_PIXELFORMAT_RGB24),
      SDL_FreeSurface);
  if (!shot ||
      SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
      IMG_SavePNG(shot.get(), path.c_str()) != 0) {
    Fail(path + " cannot be written");
  }
}

}  // namespace astrion

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few tables for good. Unloaded with the window, it would seem to have leaked
// them.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

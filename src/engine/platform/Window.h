#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace astrion {

class Display;
class Engine;
class Sprite;

struct WindowSettings {
  std::string title;
  Vec2 size{1280, 720};
  bool fullscreen = false;
  bool offscreen = false;  // needs no display
  bool live = !offscreen;  // keeps time, rather than have a frame wait for all its pictures
};

// Reads "1280x720".
std::optional<Vec2> ParseWindowSize(std::string_view text);

// Where the stage is shown and the player's input comes from. It lives within one run of the engine.
class Window {
 public:
  explicit Window(const WindowSettings& settings);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  void SetIcon(Sprite icon);

  // Hands the system's events on, first waiting up to `patience` seconds for one.
  void PumpEvents(Engine& engine, double patience = 0);
  bool IsMinimised() const;

  void Draw();
  void Present();
  // What was last drawn, before it is presented.
  void SavePng(const std::string& path);
  int DrawCalls() const;
  int Triangles() const;
  // Whether it had all its pictures.
  bool IsWhole() const;

 private:
  struct Video {
    explicit Video(bool offscreen);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  void Handle(const SDL_Event& event, Engine& engine);
  void HandleKey(const SDL_Event& event);
  void MeasureScreen();
  Vec2 MouseToPixels(int x, int y) const;

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  std::unique_ptr<Display> display;
};

}  // namespace astrion

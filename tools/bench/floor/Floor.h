#pragma once

#include <array>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace astrion::bench {

inline constexpr int kWidth = 1280, kHeight = 720;

// The least that a game of this kind could cost: bare SDL drawing three full-screen layers and 400 sprites.
class Floor {
 public:
  Floor();
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;
  ~Floor();

  // Returns when the picture is finished.
  void Frame();

 private:
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::array<SDL_Texture*, 3> layers{};
  SDL_Texture* sprite = nullptr;
  int frame = 0;
};

// Waits until OpenGL has really drawn all that it was given.
void FinishDrawing();
// The most memory that this process has held.
double PeakMegabytes();

}  // namespace astrion::bench

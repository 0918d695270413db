/*
 * Draws a fixed load with plain SDL as a yardstick for the game, and holds the two helpers that
 * both programs measure with. The constructor sets up an offscreen window, its renderer and the
 * textures, and Frame then draws them with positions and angles that follow from the frame counter
 * alone. Every Frame ends in FinishDrawing, so the time it takes includes the work of OpenGL.
 */
#include "bench/floor/Floor.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>

namespace astrion::bench {
namespace {

constexpr int kSprites = 400, kSpriteSide = 48;

SDL_Texture* Pattern(SDL_Renderer* renderer, int width, int height, Uint32 alpha) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
  // The product wraps at 32 bits and the shift leaves 24 of them, so the colour can't spill into
  // the alpha byte. With alpha 255, pixel 1 becomes 0xFF9E3779.
  for (Uint32 i = 0; i < pixels.size(); ++i) pixels[i] = alpha << 24 | (i * 2654435761u >> 8);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  // The pitch is in bytes, four to a pixel: 5120 for a full-screen layer.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

Floor::Floor() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
    window = SDL_CreateWindow("floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  // Each step is tried only if the one before it worked, so the check of the renderer below covers
  // all three.
  if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) throw std::runtime_error(std::string("the floor has no OpenGL: ") + SDL_GetError());

  for (std::size_t i = 0; i < layers.size(); ++i)
    layers[i] = Pattern(renderer, kWidth, kHeight, i == 0 ? 255 : 128);
  sprite = Pattern(renderer, kSpriteSide, kSpriteSide, 200);
}

Floor::~Floor() {
  // Destroying the renderer frees its textures too, so they aren't destroyed one by one. It must
  // go before its window.
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Floor::Frame() {
  ++frame;
  SDL_RenderClear(renderer);
  for (SDL_Texture* layer : layers) SDL_RenderCopy(renderer, layer, nullptr, nullptr);
  for (int i = 0; i < kSprites; ++i) {
    // Wrapping at 1232 and 672 keeps the upright square inside the picture. Sprite 20 in frame 5
    // lands at x = 1945 % 1232 = 713 and y = 1060 % 672 = 388.
    const SDL_Rect place{(i * 97 + frame) % (kWidth - kSpriteSide), i * 53 % (kHeight - kSpriteSide),
                         kSpriteSide, kSpriteSide};
    SDL_RenderCopyEx(renderer, sprite, nullptr, &place, i + frame, nullptr, SDL_FLIP_NONE);
  }
  SDL_RenderPresent(renderer);
  FinishDrawing();
}

// Looks glFinish up through SDL, so an OpenGL context must be current on this thread.
void FinishDrawing() { reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))(); }

// `getrusage` would count the parent's memory too.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    // The kernel gives this peak in kB, so 51200 becomes 50 MB. Without such a line the result is
    // 0.
    if (word == "VmHWM:") status >> kilobytes;
  }
  return kilobytes / 1024;
}

}  // namespace astrion::bench

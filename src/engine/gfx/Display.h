#pragma once

#include <span>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Pictures.h"
#include "engine/gfx/Stage.h"

namespace astrion {

// Puts the stage on a renderer, and decides how long a frame may wait for pictures that it lacks.
class Display {
 public:
  // A scene is built in one frame, and its start hooks add to it in the next two.
  static constexpr int kOpeningFrames = 3;

  // One that is not live waits for every picture and makes none ahead, so equal runs give equal pixels.
  // Until it has a renderer it can only rehearse.
  Display(SDL_Renderer* renderer, bool isLive);
  void Attach(SDL_Renderer* newRenderer);

  void Draw(std::span<const Stage::Item> items);
  // Orders the pictures that these would draw, for later or, before the first frame, for soon.
  void Rehearse(std::span<const Stage::Item> items, Pictures::Need need = Pictures::Need::later);
  // Drops the last scene's pictures, and has the new one's first frames wait for all that they show.
  void BeginScene();

  bool IsLive() const { return isLive; }
  // Of the last frame.
  bool IsWhole() const { return isWhole; }
  int DrawCalls() const { return list.BatchCount(); }
  // The driver sets each up on the main thread, which costs more than the pixels of most.
  int Triangles() const { return list.TriangleCount(); }

 private:
  void FitScreen();
  bool Paint(std::span<const Stage::Item> items, DrawList* into,
             Pictures::Need rehearsal = Pictures::Need::later);
  std::optional<Rasteriser::Clock::time_point> Deadline() const;

  SDL_Renderer* renderer;
  bool isLive;
  Pictures pictures;
  DrawList list;
  bool isWhole = true;
  int openingFrames = 0;
  bool isPrimed = false;  // while the first pictures were awaited
};

}  // namespace astrion

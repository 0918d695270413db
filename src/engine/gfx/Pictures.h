#pragma once

#include "engine/gfx/Atlas.h"
#include "engine/gfx/Rasteriser.h"
#include "engine/gfx/Sprite.h"

namespace astrion {

// Every sprite and glyph, at any size. What is not in the atlas is ordered from the rasteriser, and is a
// region with no texture until it has been taken in.
class Pictures {
 public:
  using Need = Rasteriser::Need;

  // Only live ones let a picture of another width stand in: otherwise what is drawn would depend on timing.
  // Without a renderer, pictures can be ordered but not shown.
  Pictures(SDL_Renderer* renderer, bool isLive) : renderer(renderer), isLive(isLive) {}
  void Attach(SDL_Renderer* newRenderer) { renderer = newRenderer; }

  // About `width` pixels wide. A picture of nearly that width serves instead, so that a sprite shown at a new
  // size need not wait for it; while a fitting one is made, one further off stands in.
  const Region& Of(Sprite sprite, float width, Form form, Need need);
  const Region& Glyph(char32_t code, int pixelSize, int outlineQuarterPixels, Need need);
  const Region& White();

  // A new size of screen, or the first with a renderer, starts the atlas afresh and answers true.
  bool Fit(Vec2 screenSize);
  void NextFrame() { atlas->NextFrame(); }
  // These two move what is ready into the atlas, which spoils the regions handed out before.
  void TakeIn();
  // In any order, the atlas is filled as the pictures come, but not the same way each run.
  void TakeInBy(std::optional<Rasteriser::Clock::time_point> deadline, bool inAnyOrder);
  void Forget();

 private:
  const Region& FindOrOrder(const PictureKey& key, Need need, const auto& work);
  // How many steps of width a picture may be from the width wanted.
  struct Reach {
    int down, up;
  };
  const Region* Nearest(Sprite sprite, int step, Form form, Reach reach, bool isDrawn);
  void Store(std::size_t pixelsForLater);

  SDL_Renderer* renderer;
  bool isLive;
  Vec2 screen;
  std::optional<Atlas> atlas;
  Rasteriser rasteriser;
};

}  // namespace astrion

#include "engine/gfx/Pictures.h"

#include "engine/gfx/Font.h"

namespace astrion {
namespace {

// Pictures asked for ahead are uploaded a little at a time.
constexpr std::size_t kPixelsAheadPerFrame = 150'000;

const Region kNotYet;

}  // namespace

const Region& Pictures::FindOrOrder(const PictureKey& key, Need need, const auto& work) {
  if (const Region* known = atlas->Find(key, need == Need::now)) return *known;
  rasteriser.Ask(key, need, work);
  return kNotYet;
}

const Region& Pictures::Of(Sprite sprite, int width, Form form, Need need) {
  return FindOrOrder({sprite.Identity(), width, static_cast<int>(form)}, need,
                     [=] { return sprite.Rasterise(width, form); });
}

const Region& Pictures::Glyph(char32_t code, int pixelSize, int outlineQuarterPixels, Need need) {
  Font* font = &Font::Get();
  return FindOrOrder({font, pixelSize << 10 | outlineQuarterPixels, static_cast<int>(code)}, need, [=] {
    return font->Rasterise(code, pixelSize, static_cast<float>(outlineQuarterPixels) / 4);
  });
}

const Region& Pictures::White() {
  if (const Region* known = atlas->Find({})) return *known;
  Bitmap dot(1, 1);
  dot.At(0, 0) = 0xffffffff;
  dot.opaque = true;
  return atlas->Insert({}, dot);
}

bool Pictures::Fit(Vec2 screenSize) {
  if (screenSize == screen) return false;
  screen = screenSize;
  rasteriser.Cancel();
  atlas.emplace(renderer, screenSize);
  return true;
}

void Pictures::Forget() {
  rasteriser.Cancel();
  if (atlas) atlas->Clear();
}

void Pictures::TakeIn() { Store(kPixelsAheadPerFrame); }

void Pictures::TakeInBy(std::optional<Rasteriser::Clock::time_point> deadline, bool inAnyOrder) {
  atlas->MakePage();
  // Each picture taken in as soon as it is made, so that a scene's bitmaps are never all held at once.
  while (rasteriser.Wait(deadline, inAnyOrder)) Store(0);
  Store(0);
}

void Pictures::Store(std::size_t pixelsForLater) {
  for (const auto& [key, need, bitmap] : rasteriser.TakeFinished(pixelsForLater)) {
    if (need == Need::now) {
      atlas->Insert(key, bitmap);
    } else {
      atlas->Offer(key, bitmap);
    }
  }
}

}  // namespace astrion

#include "engine/gfx/Pictures.h"

#include "engine/gfx/Font.h"

namespace astrion {
namespace {

// Pictures asked for ahead are uploaded a little at a time.
constexpr std::size_t kPixelsAheadPerFrame = 150'000;

// A sprite's widths go in steps of a sixteenth of an octave.
constexpr float kStepsPerOctave = 16;
constexpr float kLargestPicture = 4096;
constexpr int kRoomToGrow = 3;

const Region kNotYet;

int StepOf(float width) {
  return static_cast<int>(std::ceil(std::log2(std::max(width, 1.f)) * kStepsPerOctave));
}

int WidthAt(Sprite sprite, int step) {
  const Vec2 size = sprite.Size();
  const float widest = kLargestPicture * std::min(1.f, size.x / size.y);
  return static_cast<int>(std::ceil(std::min(std::exp2(static_cast<float>(step) / kStepsPerOctave), widest)));
}

}  // namespace

const Region& Pictures::FindOrOrder(const PictureKey& key, Need need, const auto& work) {
  if (const Region* known = atlas ? atlas->Find(key, need == Need::now) : nullptr) return *known;
  rasteriser.Ask(key, need, work);
  return kNotYet;
}

const Region& Pictures::Of(Sprite sprite, float width, Form form, Need need) {
  // A picture serves for a width up to this many steps smaller or larger than its own. Further off, it only
  // stands in until one is made at the width wanted, which for a growing sprite is a little wider.
  static constexpr Reach kServes{6, 1}, kStandsIn{16, 8};
  const int step = StepOf(width);
  const bool isDrawn = need == Need::now;
  if (const Region* near = Nearest(sprite, step, form, kServes, isDrawn)) return *near;

  const Region* standIn = isLive ? Nearest(sprite, step, form, kStandsIn, isDrawn) : nullptr;
  // One that is too small shows a sprite that is growing, which had best be made with room to spare.
  const bool isGrowing = standIn && standIn->pixels.x < static_cast<float>(WidthAt(sprite, step));
  const int wanted = WidthAt(sprite, step + (isGrowing ? kRoomToGrow : 0));
  const Region& made = FindOrOrder({sprite.Identity(), wanted, static_cast<int>(form)},
                                   standIn && need == Need::now ? Need::soon : need,
                                   [=] { return sprite.Rasterise(wanted, form); });
  return standIn ? *standIn : made;
}

// The picture made for this step, or else the nearest within reach, a larger one before a smaller.
const Region* Pictures::Nearest(Sprite sprite, int step, Form form, Reach reach, bool isDrawn) {
  if (!atlas) return nullptr;
  const auto find = [&](int at) {
    return atlas->Find({sprite.Identity(), WidthAt(sprite, at), static_cast<int>(form)}, isDrawn);
  };
  // A picture this many steps larger than the width wanted is scaled down by as much.
  for (int larger = 0; larger <= reach.down; ++larger) {
    if (const Region* found = find(step + larger)) return found;
  }
  for (int smaller = 1; smaller <= reach.up; ++smaller) {
    if (const Region* found = find(step - smaller)) return found;
  }
  return nullptr;
}

const Region& Pictures::Glyph(char32_t code, int pixelSize, int outlineQuarterPixels, Need need) {
  Font* font = &Font::Get();
  return FindOrOrder({font, pixelSize << 10 | outlineQuarterPixels, static_cast<int>(code)}, need, [=] {
    return font->Rasterise(code, pixelSize, static_cast<float>(outlineQuarterPixels) / 4);
  });
}

const Region& Pictures::White() {
  if (!atlas) return kNotYet;
  if (const Region* known = atlas->Find({})) return *known;
  Bitmap dot(1, 1);
  dot.At(0, 0) = 0xffffffff;
  dot.opaque = true;
  return atlas->Insert({}, dot);
}

bool Pictures::Fit(Vec2 screenSize) {
  if (screenSize != screen) {
    screen = screenSize;
    rasteriser.Cancel();
    atlas.reset();
  }
  if (atlas || !renderer) return false;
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
    if (need == Need::later) {
      atlas->Offer(key, bitmap);
    } else {
      atlas->Insert(key, bitmap);
    }
  }
}

}  // namespace astrion

/*
 * Measures glyphs and turns them into white bitmaps. Advance and Kerning ask SDL_ttf once per
 * glyph or pair, at one large size, and keep the answer as a share of that size. Rasterise renders
 * a glyph at the size asked for, crops it to its ink and, for an outline, fattens it. It works on
 * a second face under a mutex, whereas the two measuring methods take no lock and so must not run
 * at the same time as each other.
 */
#include "engine/gfx/Font.h"

#include <mutex>

#include <SDL_ttf.h>

#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"
#include "engine/gfx/Bitmap.h"
#include "engine/platform/Assets.h"

namespace astrion {
namespace {

constexpr int kMeasuringSize = 500;
constexpr float kOutlineDrop = 0.7f;

// Puts a coverage of 0 to 255 in all four bytes, which is white multiplied by its alpha: 128 gives
// 0x80808080.
std::uint32_t WhiteOf(std::uint32_t coverage) { return coverage * 0x01010101; }

// A soft-edged disc, drawn out downwards by `drop`; `margin` pixels lie round its upper centre.
Bitmap Nib(float radius, float drop, int margin) {
  Bitmap nib(2 * margin + 1, 2 * margin + 1 + static_cast<int>(std::ceil(drop)));
  for (int y = 0; y < nib.height; ++y) {
    for (int x = 0; x < nib.width; ++x) {
      const Vec2 at{x - margin, y - margin};
      const float distance = Distance(at, {0, std::clamp(at.y, 0.f, drop)});
      // Full up to the radius and gone one pixel further: with a radius of 2, a distance of 2.5
      // gives 127.
      nib.At(x, y) = static_cast<std::uint32_t>(Clamp01(radius + 1 - distance) * 255);
    }
  }
  return nib;
}

// Stamps the nib along the glyph's edge. A pixel that is only partly covered reaches that much less far.
Bitmap Fattened(const Bitmap& glyph, float radius) {
  const int margin = static_cast<int>(std::ceil(radius)) + 1;
  constexpr int kLevels = 4;
  std::vector<Bitmap> nibs;
  for (int level = 1; level <= kLevels; ++level) {
    // Level 4 gets the full radius, level 1 a radius 0.75 pixels shorter.
    nibs.push_back(Nib(radius - 1 + static_cast<float>(level) / kLevels, radius * kOutlineDrop, margin));
  }

  Bitmap fat(glyph.width + nibs[0].width - 1, glyph.height + nibs[0].height - 1);
  fat.corner = glyph.corner + Vec2{-margin, margin};
  const auto solid = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < glyph.width && y < glyph.height && glyph.At(x, y) == WhiteOf(255);
  };
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      // Rounds to levels 0 to 4: a coverage of 128 gives (512 + 127) / 255 = 2, and anything below
      // 32 gives 0 and is skipped.
      const std::uint32_t level = ((glyph.At(x, y) >> 24) * kLevels + 127) / 255;
      if (level == 0) continue;
      fat.At(x + margin, y + margin) = 255;
      // With four solid neighbours the pixel lies inside the glyph, so filling it is enough and
      // the costly stamping is kept for the edge.
      if (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)) continue;
      const Bitmap& nib = nibs[level - 1];
      for (int v = 0; v < nib.height; ++v) {
        for (int u = 0; u < nib.width; ++u)
          fat.At(x + u, y + v) = std::max(fat.At(x + u, y + v), nib.At(u, v));
      }
    }
  }
  // Until here each pixel held a bare coverage, which std::max could compare.
  for (auto& pixel : fat.pixels) pixel = WhiteOf(pixel);
  return fat;
}

// The inked part of a rendered line, with one clear pixel round it.
Bitmap Cropped(const SDL_Surface& line, Vec2 pen) {
  const auto coverage = [&](int x, int y) {
    return static_cast<const std::uint32_t*>(line.pixels)[y * (line.pitch / 4) + x] >> 24;
  };
  int left = line.w, right = 0, top = line.h, bottom = 0;
  for (int y = 0; y < line.h; ++y) {
    for (int x = 0; x < line.w; ++x) {
      if (coverage(x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = y + 1;
    }
  }
  // A glyph without ink, such as a space, leaves `right` at 0 and becomes a single clear pixel.
  if (right <= left) return {1, 1};

  Bitmap glyph(right - left + 2, bottom - top + 2);
  // The line's y runs down and the corner's runs up: with the pen at (0, 40) and ink from x 3 and
  // y 10, the corner is (2, 31).
  glyph.corner = {static_cast<float>(left - 1) - pen.x, pen.y - static_cast<float>(top - 1)};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) glyph.At(x - left + 1, y - top + 1) = WhiteOf(coverage(x, y));
  }
  return glyph;
}

}  // namespace

// Changing a face's size throws away what it has measured, so measuring has a face of its own.
struct Font::Faces {
  Faces() { TTF_Init(); }
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;
  ~Faces() {
    // Both faces have to be closed before TTF_Quit shuts the library down.
    TTF_CloseFont(measuring);
    TTF_CloseFont(drawing);
    TTF_Quit();
  }

  TTF_Font* measuring = nullptr;
  TTF_Font* drawing = nullptr;
  int drawingSize = 0;
  std::mutex drawingInUse;
};

Font::Font() : faces(std::make_unique<Faces>()) {
  const std::string path = Assets::Home() + "fonts/interface.otf";
  for (TTF_Font** face : {&faces->measuring, &faces->drawing}) {
    *face = TTF_OpenFont(path.c_str(), kMeasuringSize);
    if (!*face) throw Fault("the font " + path + " cannot be read");
    TTF_SetFontHinting(*face, TTF_HINTING_NONE);
  }
  int top = 0;
  TTF_GlyphMetrics32(faces->measuring, 'H', nullptr, nullptr, nullptr, &top, nullptr);
  capHeight = static_cast<float>(top) / kMeasuringSize;
}

Font::~Font() = default;
Font& Font::Get() { return PerRun<Font>(); }

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = advances.try_emplace(code);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(faces->measuring, code, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

// Only the shaper knows this font's kerning: it is how much narrower the pair sets with kerning than without.
float Font::Kerning(char32_t before, char32_t after) {
  // Beyond ASCII a code would not fit the single char that it becomes in the text below.
  if (before > 0x7f || after > 0x7f) return 0;
  const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{before} << 32 | after);
  if (isNew) {
    const auto width = [this](std::initializer_list<char32_t> between) {
      std::string text = "|";
      for (const char32_t code : between) text += static_cast<char>(code);
      int pixels = 0;
      TTF_SizeUTF8(faces->measuring, (text + '|').c_str(), &pixels, nullptr);
      return pixels;
    };
    // The bars cancel out. If the four widths are 1500, 400, 980 and 960, the kerning is -40
    // pixels, kept as -0.08.
    const int kerning = width({before, after}) + width({}) - width({before}) - width({after});
    entry->second = static_cast<float>(kerning) / kMeasuringSize;
  }
  return entry->second;
}

Bitmap Font::Rasterise(char32_t code, int pixelSize, float outline) {
  std::unique_lock lock(faces->drawingInUse);
  TTF_Font* face = faces->drawing;
  if (std::exchange(faces->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(face, pixelSize);

  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line(
      TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!line) return {1, 1};

  // The line grows to the left and upwards for a glyph that sticks out there.
  int left = 0, top = 0;
  TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
  const Vec2 pen{std::max(0, -left), std::max(top, TTF_FontAscent(face))};
  // The face is done with once the surface and metrics are out, so cropping and fattening need not
  // hold up other threads.
  lock.unlock();

  const Bitmap glyph = Cropped(*line, pen);
  return outline > 0 ? Fattened(glyph, outline) : glyph;
}

}  // namespace astrion

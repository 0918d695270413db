#include "engine/gfx/Painter.h"

#include <SDL.h>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Font.h"

namespace astrion {
namespace {

constexpr float kLargestPicture = 4096;
// Sizes are rounded up to a sixteenth of an octave, so that nearly equal uses share one picture.
constexpr float kSizesPerOctave = 16;

std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer(renderer), atlas(renderer) {}

void Painter::BeginFrame(Vec2 screenSize) {
  atlas.BeginFrame(screenSize);
  drawCalls = 0;
}

bool Painter::Sees(const Rect& area) const {
  return rehearsing || where.toScreen.Bounds(area).Overlaps(where.clip);
}

const Region& Painter::Picture(Sprite sprite, float units, Form form) {
  const Vec2 size = sprite.Size();
  const float wanted = std::max(size.x * units * where.density, 1.f);
  const float stepped = std::exp2(std::ceil(std::log2(wanted) * kSizesPerOctave) / kSizesPerOctave);
  const float widest = kLargestPicture * std::min(1.f, size.x / size.y);
  const int width = static_cast<int>(std::ceil(std::min(stepped, widest)));

  const Atlas::Key key{sprite.Identity(), width, static_cast<int>(form)};
  const Region* known = atlas.Find(key);
  return known ? *known : atlas.Insert(key, sprite.Rasterise(width, form));
}

const Region& Painter::Glyph(char32_t code, int pixelSize, int outlineQuarterPixels) {
  const Atlas::Key key{&Font::Get(), pixelSize << 10 | outlineQuarterPixels, static_cast<int>(code)};
  const Region* known = atlas.Find(key);
  return known ? *known
               : atlas.Insert(key, Font::Get().Rasterise(code, pixelSize,
                                                         static_cast<float>(outlineQuarterPixels) / 4));
}

const Region& Painter::White() {
  if (const Region* known = atlas.Find({})) return *known;
  Bitmap dot(1, 1);
  dot.At(0, 0) = 0xffffffff;
  return atlas.Insert({}, dot);
}

void Painter::Quad(const Region& region, const Rect& area, Ink ink, const Affine& within, const Rect& part) {
  const Vertex corners[] = {{within * area.min, part.min, ink.color},
                            {within * Vec2{area.max.x, area.min.y}, {part.max.x, part.min.y}, ink.color},
                            {within * area.max, part.max, ink.color},
                            {within * Vec2{area.min.x, area.max.y}, {part.min.x, part.max.y}, ink.color}};
  Quad(region, corners, ink.additive);
}

void Painter::Quad(const Region& region, std::span<const Vertex, 4> corners, bool additive) {
  static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
  Triangles(region, corners, kIndices, additive);
}

void Painter::Triangles(const Region& region, std::span<const Vertex> vertices, std::span<const int> indices,
                        bool additive) {
  if (rehearsing) return;
  const bool opaque = region.opaque && !additive && where.alpha >= 1 &&
                      std::ranges::all_of(vertices, [](const Vertex& each) { return each.color.a >= 1; });
  if (region.texture != batchTexture || where.clip != batchClip || opaque != batchOpaque) {
    Flush();
    batchTexture = region.texture;
    batchClip = where.clip;
    batchOpaque = opaque;
  }

  const auto first = static_cast<int>(batch.size());
  for (const int index : indices) batchIndices.push_back(first + index);
  for (const auto& [position, uv, color] : vertices) {
    // With premultiplied colours, light that hides nothing behind it is simply a colour with no alpha.
    const float alpha = Clamp01(color.a * where.alpha);
    batch.push_back(
        {where.toScreen * position,
         region.uv.min + region.uv.Size() * Vec2{uv.x, 1 - uv.y},
         {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(additive ? 0 : alpha)}});
  }
}

void Painter::Flush() {
  if (batch.empty()) return;
  const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
  const SDL_Rect clip{pixel(batchClip.min.x), pixel(batchClip.min.y), pixel(batchClip.Size().x),
                      pixel(batchClip.Size().y)};
  SDL_RenderSetClipRect(renderer, &clip);
  SDL_SetTextureBlendMode(batchTexture, batchOpaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
  SDL_RenderGeometryRaw(renderer, batchTexture, &batch[0].position.x, sizeof(Packed),
                        reinterpret_cast<const SDL_Color*>(batch[0].rgba), sizeof(Packed), &batch[0].uv.x,
                        sizeof(Packed), static_cast<int>(batch.size()), batchIndices.data(),
                        static_cast<int>(batchIndices.size()), sizeof(int));
  ++drawCalls;
  batch.clear();
  batchIndices.clear();
}

}  // namespace astrion

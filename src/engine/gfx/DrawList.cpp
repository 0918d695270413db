/*
 * Gathers a frame's triangles in shared corner and index arrays and hands them to SDL batch by
 * batch. Add opens a new batch only when the style differs from the last one's, which keeps the
 * drawing order while neighbours of one style share a call. Clear has to come before the next
 * frame's first Add, or the old triangles would be drawn again.
 */
#include "engine/gfx/DrawList.h"

#include <SDL.h>

namespace astrion {
namespace {

SDL_BlendMode PremultipliedBlend() {
  // The colours already carry their alpha, so the source counts in full: half-clear white,
  // 0x80808080, over black gives a grey of 0x80, where weighting by alpha again would give 0x40.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect InPixels(const Rect& rect) {
  const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
  return {pixel(rect.min.x), pixel(rect.min.y), pixel(rect.Size().x), pixel(rect.Size().y)};
}

}  // namespace

void DrawList::Clear() {
  corners.clear();
  indices.clear();
  batches.clear();
}

void DrawList::Add(const Style& style, std::span<const Corner> newCorners, std::span<const int> newIndices) {
  if (batches.empty() || batches.back().style != style) batches.push_back({style, indices.size()});
  batches.back().indexCount += static_cast<int>(newIndices.size());
  // New indices count from their own first corner: 0, 1, 2 added after four corners become 4, 5,
  // 6. The corners go in afterwards, or the shift would be too large.
  for (const int index : newIndices) indices.push_back(static_cast<int>(corners.size()) + index);
  corners.insert(corners.end(), newCorners.begin(), newCorners.end());
}

void DrawList::Submit(SDL_Renderer* renderer) const {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (const auto& [style, firstIndex, indexCount] : batches) {
    const SDL_Rect clip = InPixels(style.clip);
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_SetTextureBlendMode(style.texture, style.opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
    SDL_RenderGeometryRaw(renderer, style.texture, &corners[0].position.x, sizeof(Corner),
                          reinterpret_cast<const SDL_Color*>(corners[0].rgba), sizeof(Corner),
                          &corners[0].uv.x, sizeof(Corner), static_cast<int>(corners.size()),
                          &indices[firstIndex], indexCount, sizeof(int));
  }
}

void DrawList::Prime(SDL_Renderer* renderer, SDL_Texture* texture) {
  // One pixel, which the frame's clearing covers.
  const Corner corners[] = {{{0, 0}, {0, 0}, {}}, {{1, 0}, {0, 0}, {}}, {{0, 1}, {0, 0}, {}}};
  const int indices[] = {0, 1, 2};
  const SDL_Rect clip{0, 0, 1, 1};
  SDL_RenderSetClipRect(renderer, &clip);
  for (const SDL_BlendMode mode : {SDL_BLENDMODE_NONE, PremultipliedBlend()}) {
    SDL_SetTextureBlendMode(texture, mode);
    SDL_RenderGeometryRaw(renderer, texture, &corners[0].position.x, sizeof(Corner),
                          reinterpret_cast<const SDL_Color*>(corners[0].rgba), sizeof(Corner),
                          &corners[0].uv.x, sizeof(Corner), 3, indices, 3, sizeof(int));
  }
  // SDL may hold drawing commands back, so the flush is what sends them to the driver now.
  SDL_RenderFlush(renderer);
}

}  // namespace astrion

#include "engine/gfx/Atlas.h"

#include <string>
#include <utility>

#include <SDL.h>

#include "engine/base/Fault.h"
#include "engine/gfx/Bitmap.h"

namespace astrion {
namespace {

constexpr float kScreensOfLargePictures = 5;
constexpr long kFramesThatMeanThrashing = 120;

// The edge pixels are repeated all round, so that filtering never reaches a neighbour.
Bitmap WithBorder(const Bitmap& bitmap) {
  Bitmap bordered(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < bordered.height; ++y) {
    const int row = std::clamp(y - 1, 0, bitmap.height - 1);
    for (int x = 0; x < bordered.width; ++x) {
      bordered.At(x, y) = bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), row);
    }
  }
  return bordered;
}

void Upload(SDL_Texture* texture, int x, int y, const Bitmap& bitmap) {
  const SDL_Rect area{x, y, bitmap.width, bitmap.height};
  SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.width * 4);
}

}  // namespace

Atlas::~Atlas() {
  ++frame;
  EvictLargeBeyond(0);
  DropPagesBeyond(0);
}

const Region* Atlas::Find(const Key& key) {
  const auto entry = entries.find(key);
  if (entry == entries.end()) return nullptr;
  entry->second.lastDrawn = frame;
  return &entry->second.region;
}

const Region& Atlas::Insert(const Key& key, const Bitmap& bitmap) {
  Entry& entry = entries[key];
  entry.lastDrawn = frame;
  entry.alone = std::max(bitmap.width, bitmap.height) > pageSize / 2 ||
                bitmap.width * bitmap.height > pageSize * pageSize / 14;
  if (entry.alone) {
    entry.region = {NewTexture(bitmap.width, bitmap.height), {{0, 0}, {1, 1}}};
    entry.region.opaque = std::ranges::all_of(bitmap.pixels, [](auto pixel) { return pixel >> 24 >= 0xfe; });
    Upload(entry.region.texture, 0, 0, bitmap);
    hasNewLarge = true;
  } else {
    entry.region = Pack(bitmap);
  }
  entry.region.pixels = {bitmap.width, bitmap.height};
  entry.region.corner = bitmap.corner;
  return entry.region;
}

SDL_Texture* Atlas::NewTexture(int width, int height) const {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) throw Fault(std::string("a texture cannot be made: ") + SDL_GetError());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

Region Atlas::Pack(const Bitmap& bitmap) {
  const Bitmap bordered = WithBorder(bitmap);
  for (std::size_t i = 0;; ++i) {
    if (i == pages.size()) pages.push_back({NewTexture(pageSize, pageSize)});
    Shelf* shelf = FindShelf(pages[i], bordered.width, bordered.height);
    if (!shelf) continue;

    Upload(pages[i].texture, shelf->used, shelf->y, bordered);
    const Vec2 topLeft{shelf->used + 1, shelf->y + 1};
    shelf->used += bordered.width;
    const auto size = static_cast<float>(pageSize);
    return {pages[i].texture, {topLeft / size, (topLeft + Vec2{bitmap.width, bitmap.height}) / size}};
  }
}

// The lowest shelf that fits, unless that would waste much of it and a new shelf can be begun.
Atlas::Shelf* Atlas::FindShelf(Page& page, int width, int height) const {
  Shelf* best = nullptr;
  for (Shelf& shelf : page.shelves) {
    const bool fits = shelf.height >= height && shelf.used + width <= pageSize;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (best && best->height <= height * 3 / 2 + 8) return best;

  const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
  const int rounded = (height + 7) / 8 * 8;
  return top + rounded <= pageSize ? &page.shelves.emplace_back(Shelf{top, rounded}) : best;
}

void Atlas::BeginFrame(Vec2 screenSize) {
  if (std::exchange(hasNewLarge, false)) EvictLargeBeyond(screen.x * screen.y * kScreensOfLargePictures);
  ++frame;

  if (screenSize != screen) {
    screen = screenSize;
    EvictLargeBeyond(0);
    EmptyPages();
    DropPagesBeyond(0);
    pageSize = screen.y > 1200 ? 4096 : 2048;
  } else if (pages.size() > pageBudget) {
    // Full again so soon means that what is on screen needs the room.
    if (frame - lastEmptied < kFramesThatMeanThrashing) {
      pageBudget = pages.size();
    } else {
      EmptyPages();
    }
  }
}

void Atlas::EmptyPages() {
  std::erase_if(entries, [](const auto& entry) { return !entry.second.alone; });
  pageBudget = 2;
  DropPagesBeyond(pageBudget);
  for (Page& page : pages) page.shelves.clear();
  lastEmptied = frame;
}

void Atlas::DropPagesBeyond(std::size_t count) {
  for (; pages.size() > count; pages.pop_back()) SDL_DestroyTexture(pages.back().texture);
}

void Atlas::EvictLargeBeyond(float pixels) {
  std::vector<std::pair<long, Key>> large;
  for (const auto& [key, entry] : entries) {
    if (entry.alone) large.emplace_back(entry.lastDrawn, key);
  }
  std::ranges::sort(large, std::greater(), &std::pair<long, Key>::first);
  for (const auto& [lastDrawn, key] : large) {
    const Region& region = entries.at(key).region;
    pixels -= region.pixels.x * region.pixels.y;
    if (pixels >= 0 || lastDrawn == frame) continue;
    SDL_DestroyTexture(region.texture);
    entries.erase(key);
  }
}

}  // namespace astrion

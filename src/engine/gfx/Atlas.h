#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace astrion {

struct Bitmap;

// A picture's place in a texture. Good for the present frame only.
struct Region {
  SDL_Texture* texture = nullptr;
  Rect uv;  // from the top left
  Vec2 pixels;
  Vec2 corner;
  bool opaque = false;
};

// Keeps rasterised pictures: the small ones packed together on pages, so that they draw in one batch,
// and the large ones each on its own, until they are the least recently drawn and room is short.
class Atlas {
 public:
  struct Key {
    const void* source = nullptr;
    int size = 0;
    int variant = 0;
    bool operator==(const Key&) const = default;
  };

  explicit Atlas(SDL_Renderer* renderer) : renderer(renderer) {}
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;
  ~Atlas();

  const Region* Find(const Key& key);
  const Region& Insert(const Key& key, const Bitmap& bitmap);

  // Between frames only.
  void BeginFrame(Vec2 screenSize);
  void EmptyPages();

 private:
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    std::vector<Shelf> shelves;
  };
  struct Entry {
    Region region;
    bool alone = false;
    long lastDrawn = 0;
  };
  struct Hash {
    std::size_t operator()(const Key& key) const {
      return std::hash<const void*>()(key.source) + static_cast<std::size_t>(key.size) * 8191 +
             static_cast<std::size_t>(key.variant) * 131071;
    }
  };

  SDL_Texture* NewTexture(int width, int height) const;
  Region Pack(const Bitmap& bitmap);
  Shelf* FindShelf(Page& page, int width, int height) const;
  void EvictLargeBeyond(float pixels);
  void DropPagesBeyond(std::size_t count);

  SDL_Renderer* renderer;
  std::unordered_map<Key, Entry, Hash> entries;
  std::vector<Page> pages;
  Vec2 screen;
  int pageSize = 2048;
  std::size_t pageBudget = 2;
  long frame = 0, lastEmptied = 0;
  bool hasNewLarge = false;
};

}  // namespace astrion

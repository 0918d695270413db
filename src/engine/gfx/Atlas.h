#pragma once

#include <list>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/GridPacker.h"
#include "engine/gfx/PictureKey.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace astrion {

struct Bitmap;

// A picture's place in a texture. Good for the present frame only.
struct Region {
  SDL_Texture* texture = nullptr;  // none while the picture is still being rasterised
  Rect uv;                         // from the top left
  Vec2 pixels;
  Vec2 corner;
  bool opaque = false;
  Rect content{{0, 0}, {1, 1}};  // as the bitmap's
};

// Keeps rasterised pictures within a budget that goes by the screen's size: the small ones together on one
// page, so that they draw in one batch, and the large ones each on its own. The least recently used make
// room.
class Atlas {
 public:
  Atlas(SDL_Renderer* renderer, Vec2 screenSize);
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;
  ~Atlas();

  // A rehearsal finds a picture without drawing it, so what was made ahead stays so.
  const Region* Find(const PictureKey& key, bool isDrawn = true);
  // Whatever this frame or the last has used stays, even beyond the budget.
  const Region& Insert(const PictureKey& key, const Bitmap& bitmap);
  // For a picture that is not needed yet. It is kept from being crowded out until it is first drawn, while
  // such pictures fill no more than a share of the page; within that share it may push out whatever was not
  // drawn in the last two frames, and beyond it only what has long lain unused, or else it is dropped.
  void Offer(const PictureKey& key, const Bitmap& bitmap);
  void Clear();
  void NextFrame() { ++frame; }
  // Takes a while the first time, so it is best done while waiting for the first pictures.
  void MakePage();

 private:
  struct Entry {
    PictureKey key;
    Region region;
    GridPacker::Plot plot;  // when on the page
    long lastUsed = 0;
    bool isAhead = false;  // offered, and not drawn yet
  };
  using Entries = std::list<Entry>;  // the least recently used first

  SDL_Texture* NewTexture(int width, int height) const;
  const Region* Put(const PictureKey& key, const Bitmap& bitmap, bool isNeeded);
  bool PutAhead(Entry& entry, const Bitmap& bitmap);
  bool PutOnPage(Entry& entry, const Bitmap& bitmap, long unusedSince);
  bool MakeRoomAlone(float pixels, long unusedSince);
  void PutAlone(Entry& entry, const Bitmap& bitmap);
  // Answers how many pixels it gave back: none when nothing may go.
  float EvictOldest(Entries& entries, long unusedSince, bool sparesAhead = true);
  void Evict(Entries& entries, Entries::iterator entry);
  Entries& HomeOf(const Entry& entry) { return entry.region.texture == page ? onPage : alone; }

  SDL_Renderer* renderer;
  float screenPixels;
  int pageSide;
  SDL_Texture* page = nullptr;
  GridPacker packer;
  Entries onPage, alone;
  float pixelsAlone = 0;
  float pixelsAhead = 0;  // of the page
  std::unordered_map<PictureKey, Entries::iterator, PictureKey::Hash> index;
  std::vector<std::uint32_t> bordered;  // of the picture being put on the page
  long frame = 0;
};

}  // namespace astrion

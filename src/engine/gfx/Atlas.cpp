/*
 * Maps picture keys to places in textures. Put tries the shared page for a small picture and gives
 * a large one its own texture, evicting old entries to make room; a small one that is needed at
 * once also gets its own texture when the page has no room. Each entry sits in one of two lists,
 * ordered by the frame of last use, and the index points into them. Eviction goes by the frame
 * counter, so nothing ages unless NextFrame is called.
 */
#include "engine/gfx/Atlas.h"

#include <string>

#include <SDL.h>

#include "engine/base/Fault.h"
#include "engine/gfx/Bitmap.h"

namespace astrion {
namespace {

// In screens' worth of pixels.
constexpr float kPage = 5.5f, kLargePictures = 3, kLargestOnPage = 0.3f;
constexpr int kSmallestPageSide = 1024;
constexpr long kFramesThatAreLong = 600;
// Of the page, for pictures made ahead: enough for the pictures that first show as a fight ends.
constexpr float kAheadShare = 0.12f;

int PageSideFor(SDL_Renderer* renderer, float screenPixels) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  // Rounded down to a multiple of 16: a screen of 1920 by 1080 gives sqrt(2073600 * 5.5) = 3377,
  // so 3376, unless the renderer allows less.
  const int wanted = std::max(kSmallestPageSide, static_cast<int>(std::sqrt(screenPixels * kPage)) / 16 * 16);
  return std::min({wanted, info.max_texture_width, info.max_texture_height});
}

// The edge pixels are repeated all round, so that filtering never reaches a neighbour. Into a buffer that is
// kept, since a fresh one of a large picture costs more than the copying.
void Border(const Bitmap& bitmap, std::vector<std::uint32_t>& bordered) {
  const int width = bitmap.width + 2, height = bitmap.height + 2;
  // Leftovers from the last picture do no harm, since the loop writes every pixel of the new size.
  bordered.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = bitmap.Row(std::clamp(y - 1, 0, bitmap.height - 1));
    std::uint32_t* into = &bordered[static_cast<std::size_t>(y) * width];
    into[0] = row[0];
    std::copy_n(row, bitmap.width, into + 1);
    into[bitmap.width + 1] = row[bitmap.width - 1];
  }
}

void Upload(SDL_Texture* texture, const SDL_Rect& area, const std::uint32_t* pixels) {
  SDL_UpdateTexture(texture, &area, pixels, area.w * 4);
}

float Area(Vec2 size) { return size.x * size.y; }
float Area(const GridPacker::Plot& plot) {
  return static_cast<float>(plot.width) * static_cast<float>(plot.height);
}

}  // namespace

// Each of the last two initialisers uses the member before it, which relies on the order of
// declaration in the header.
Atlas::Atlas(SDL_Renderer* renderer, Vec2 screenSize)
    : renderer(renderer),
      screenPixels(Area(screenSize)),
      pageSide(PageSideFor(renderer, screenPixels)),
      packer(pageSide) {}

Atlas::~Atlas() {
  Clear();
  if (page) SDL_DestroyTexture(page);
}

void Atlas::MakePage() {
  if (!page) page = NewTexture(pageSide, pageSide);
}

const Region* Atlas::Find(const PictureKey& key, bool isDrawn) {
  const auto found = index.find(key);
  if (found == index.end()) return nullptr;
  const auto entry = found->second;
  if (entry->isAhead && isDrawn) {
    entry->isAhead = false;
    pixelsAhead -= Area(entry->plot);
  }
  // Moving it once per frame keeps the list in order of last use, on which EvictOldest relies to
  // stop early. Splicing leaves the iterator in the index valid.
  if (entry->lastUsed != frame) {
    entry->lastUsed = frame;
    Entries& home = HomeOf(*entry);
    home.splice(home.end(), home, entry);
  }
  return &entry->region;
}

const Region& Atlas::Insert(const PictureKey& key, const Bitmap& bitmap) { return *Put(key, bitmap, true); }
void Atlas::Offer(const PictureKey& key, const Bitmap& bitmap) { Put(key, bitmap, false); }

void Atlas::Clear() {
  // No entry was used later than the present frame, so frame + 1 lets every one go, and those made
  // ahead are not spared either.
  for (Entries* entries : {&onPage, &alone}) {
    while (!entries->empty()) EvictOldest(*entries, frame + 1, false);
  }
}

const Region* Atlas::Put(const PictureKey& key, const Bitmap& bitmap, bool isNeeded) {
  // EvictOldest takes only what was last used before this. At frame 1000 a needed picture spares
  // what frames 999 and 1000 used, an offered one whatever was used from frame 400 on.
  const long unusedSince = frame - (isNeeded ? 1 : kFramesThatAreLong);
  Entry entry{.key = key,
              .region = {.pixels = {bitmap.width, bitmap.height},
                         .corner = bitmap.corner,
                         .opaque = bitmap.opaque,
                         .content = bitmap.content},
              .lastUsed = frame};
  // On a page of 3376 a small picture is at most 2250 wide and 1125 high, besides the limit on its
  // area.
  const bool isSmall = Area(entry.region.pixels) <= screenPixels * kLargestOnPage &&
                       std::max(bitmap.width, 2 * bitmap.height) <= pageSide * 2 / 3;
  const bool isOnPage =
      isSmall && (isNeeded ? PutOnPage(entry, bitmap, unusedSince) : PutAhead(entry, bitmap));
  if (!isOnPage) {
    if (isSmall && !isNeeded) return nullptr;
    if (!MakeRoomAlone(Area(entry.region.pixels), unusedSince) && !isNeeded) return nullptr;
    PutAlone(entry, bitmap);
  }

  // HomeOf goes by the entry's texture, so this has to come after the picture is placed.
  Entries& home = HomeOf(entry);
  return &(index[key] = home.insert(home.end(), entry))->region;
}

bool Atlas::PutAhead(Entry& entry, const Bitmap& bitmap) {
  const float side = static_cast<float>(pageSide);
  // The two extra pixels each way are the border that PutOnPage adds.
  const bool isWithinShare =
      pixelsAhead + Area(entry.region.pixels + Vec2{2, 2}) <= side * side * kAheadShare;
  if (!PutOnPage(entry, bitmap, frame - kFramesThatAreLong) &&
      !(isWithinShare && PutOnPage(entry, bitmap, frame - 1)))
    return false;
  // When the share is full, a picture that found room anyway goes in unprotected and is not
  // counted.
  if (isWithinShare) {
    entry.isAhead = true;
    pixelsAhead += Area(entry.plot);
  }
  return true;
}

bool Atlas::PutOnPage(Entry& entry, const Bitmap& bitmap, long unusedSince) {
  const int width = bitmap.width + 2, height = bitmap.height + 2;
  std::optional<GridPacker::Plot> plot;
  // Each try looks over the whole page, so before the next one as much room is given back as the picture
  // would need in one piece. One at a time, a picture that pushed out a few hundred glyphs took 8 ms.
  while (!(plot = packer.Take(width, height))) {
    float freed = 0;
    while (freed < Area(Vec2(width, height))) {
      const float pixels = EvictOldest(onPage, unusedSince);
      if (pixels == 0) break;
      freed += pixels;
    }
    // A round that freed something earns another Take even if it fell short; one that freed
    // nothing ends the search.
    if (freed == 0) return false;
  }
  MakePage();
  Border(bitmap, bordered);
  Upload(page, {plot->x, plot->y, plot->width, plot->height}, bordered.data());

  // The uv leaves out the border, so it starts one pixel inside the plot.
  const Vec2 topLeft{plot->x + 1, plot->y + 1};
  const auto side = static_cast<float>(pageSide);
  entry.plot = *plot;
  entry.region.texture = page;
  entry.region.uv = {topLeft / side, (topLeft + entry.region.pixels) / side};
  return true;
}

bool Atlas::MakeRoomAlone(float pixels, long unusedSince) {
  while (pixelsAlone + pixels > screenPixels * kLargePictures) {
    if (EvictOldest(alone, unusedSince) == 0) return false;
  }
  return true;
}

void Atlas::PutAlone(Entry& entry, const Bitmap& bitmap) {
  pixelsAlone += Area(entry.region.pixels);
  entry.region.texture = NewTexture(bitmap.width, bitmap.height);
  entry.region.uv = {{0, 0}, {1, 1}};
  Upload(entry.region.texture, {0, 0, bitmap.width, bitmap.height}, bitmap.pixels.data());
}

float Atlas::EvictOldest(Entries& entries, long unusedSince, bool sparesAhead) {
  for (auto entry = entries.begin(); entry != entries.end() && entry->lastUsed < unusedSince; ++entry) {
    if (sparesAhead && entry->isAhead) continue;
    const float pixels = entry->region.texture == page ? Area(entry->plot) : Area(entry->region.pixels);
    Evict(entries, entry);
    return pixels;
  }
  return 0;
}

void Atlas::Evict(Entries& entries, Entries::iterator entry) {
  if (entry->region.texture == page) {
    packer.GiveBack(entry->plot);
    if (entry->isAhead) pixelsAhead -= Area(entry->plot);
  } else {
    SDL_DestroyTexture(entry->region.texture);
    pixelsAlone -= Area(entry->region.pixels);
  }
  // The key is read from the entry itself, so the index has to let go before the list does.
  index.erase(entry->key);
  entries.erase(entry);
}

SDL_Texture* Atlas::NewTexture(int width, int height) const {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) throw Fault(std::string("a texture cannot be made: ") + SDL_GetError());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace astrion

#include "engine/gfx/Sprite.h"

#include <array>
#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <vector>
#include <zlib.h>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"
#include "engine/gfx/Bitmap.h"
#include "engine/platform/Assets.h"

namespace astrion {

// The source is kept deflated, which takes it to about a quarter, and is inflated only to be rasterised.
struct Sprite::Data {
  std::string path;
  std::vector<Bytef> deflated;
  std::size_t length = 0;
  Rect viewBox;
  Slice borders;

  std::string Source() const;
};

namespace {

// A picture this large is drawn in bands at once, so that it is not the last to be ready by far.
constexpr int kPixelsPerBand = 150'000, kMostBands = 8;

struct Library {
  std::map<std::string, Sprite::Data, std::less<>> sprites;
  std::map<std::string, std::function<std::string(std::string_view)>> providers;
};

// Up to four numbers from an attribute of a tag; zeros when it is absent.
std::array<float, 4> Numbers(const std::string& tag, const std::string& attribute) {
  std::array<float, 4> numbers{};
  const auto start = tag.find(attribute + "=\"");
  if (start == std::string::npos) return numbers;
  const char* next = tag.c_str() + start + attribute.size() + 2;
  for (float& number : numbers) {
    char* end = nullptr;
    number = std::strtof(next, &end);
    next = end;
  }
  return numbers;
}

std::vector<Bytef> Deflated(const std::string& text) {
  std::vector<Bytef> deflated(compressBound(text.size()));
  uLongf length = deflated.size();
  if (compress2(deflated.data(), &length, reinterpret_cast<const Bytef*>(text.data()), text.size(),
                Z_BEST_SPEED) != Z_OK)
    throw Fault("a sprite's source cannot be deflated");
  deflated.resize(length);
  deflated.shrink_to_fit();
  return deflated;
}

Sprite::Data Parse(std::string path, const std::string& svg) {
  const auto open = svg.find("<svg");
  const bool whole = open != std::string::npos && svg.rfind("</svg>") != std::string::npos;
  const std::string root = whole ? svg.substr(open, svg.find('>', open) - open) : "";
  const auto [x, y, width, height] = Numbers(root, "viewBox");
  if (!(width > 0 && height > 0))
    throw Fault("the sprite \"" + path + "\" is not a whole SVG with a viewBox");

  const auto [left, top, right, bottom] = Numbers(root, "data-slice");
  return {std::move(path),
          Deflated(svg),
          svg.size(),
          {{x, -y - height}, {x + width, -y}},
          {left, top, right, bottom}};
}

std::string SourceOf(std::string_view path) {
  for (const auto& [prefix, provider] : PerRun<Library>().providers) {
    if (path.starts_with(prefix)) return provider(path.substr(prefix.size()));
  }
  return Assets::Read("sprites/" + std::string(path) + ".svg");
}

std::uint32_t Premultiplied(const std::uint8_t* rgba, Form form) {
  std::uint32_t r = rgba[0], g = rgba[1], b = rgba[2];
  const std::uint32_t a = rgba[3];
  if (form == Form::grey) r = g = b = (r * 77 + g * 150 + b * 29) >> 8;
  if (form == Form::flat) r = g = b = 255;
  return a << 24 | r * a / 255 << 16 | g * a / 255 << 8 | b * a / 255;
}

// From the first and last pixels that are not clear, in rows from the top, to a share with y up. One clear
// pixel more on each side keeps filtering from reaching past it.
Rect ContentOf(const Rect& seen, Vec2 size) {
  if (seen.max.x < seen.min.x) return {};
  const Vec2 low = Max(seen.min - 1.f, {0, 0}), high = Min(seen.max + 2.f, size);
  return {Vec2{low.x, size.y - high.y} / size, Vec2{high.x, size.y - low.y} / size};
}

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface Draw(const std::string& svg, int width) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  Surface surface(IMG_LoadSizedSVG_RW(source, width, 0), SDL_FreeSurface);
  SDL_RWclose(source);
  return surface;
}

// The drawing cut down to so many rows from `top`, as drawn `width` pixels wide. Empty unless its size is
// that of its view box, without which the cut would not scale alike.
std::string Band(const std::string& svg, int width, int top, int rows) {
  const auto open = svg.find("<svg"), close = svg.find('>', open);
  const std::string root = svg.substr(open, close - open);
  const auto [x, y, sizeX, sizeY] = Numbers(root, "viewBox");
  if (Numbers(root, " width")[0] != sizeX || Numbers(root, " height")[0] != sizeY) return {};
  const float unitsPerRow = sizeX / static_cast<float>(width),
              length = static_cast<float>(rows) * unitsPerRow;
  return fmt::format(
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}">)",
             sizeX, length, x, y + static_cast<float>(top) * unitsPerRow, sizeX, length) +
         svg.substr(close + 1);
}

}  // namespace

std::string Sprite::Data::Source() const {
  std::string svg(length, '\0');
  uLongf inflated = length;
  if (uncompress(reinterpret_cast<Bytef*>(svg.data()), &inflated, deflated.data(), deflated.size()) != Z_OK ||
      inflated != length)
    throw Fault("the sprite \"" + path + "\" cannot be inflated");
  return svg;
}

Sprite Sprite::Load(std::string_view path) {
  auto& sprites = PerRun<Library>().sprites;
  auto entry = sprites.find(path);
  if (entry == sprites.end()) entry = sprites.emplace(path, Parse(std::string(path), SourceOf(path))).first;
  Sprite sprite;
  sprite.data = &entry->second;
  return sprite;
}

void Sprite::Provide(std::string prefix, std::function<std::string(std::string_view)> provider) {
  PerRun<Library>().providers[std::move(prefix)] = std::move(provider);
}

const std::string& Sprite::Path() const {
  static const std::string kNone;
  return data ? data->path : kNone;
}

Rect Sprite::ViewBox() const { return data ? data->viewBox : Rect{}; }
Slice Sprite::Borders() const { return data ? data->borders : Slice{}; }

Bitmap Sprite::Rasterise(int width, Form form) const {
  // The rasteriser rounds its size up; a last row that is only partly covered would show as a seam.
  const int height = std::max(1, static_cast<int>(static_cast<float>(width) * Size().y / Size().x + 0.01f));
  const int bandCount = std::clamp((width * height + kPixelsPerBand - 1) / kPixelsPerBand, 1, kMostBands);
  const int bandRows = (height + bandCount - 1) / bandCount;
  const std::string svg = data->Source();
  std::vector<std::future<Surface>> others;
  for (int top = bandRows; bandCount > 1 && top < height; top += bandRows) {
    std::string band = Band(svg, width, top, std::min(bandRows, height - top));
    if (band.empty()) break;
    others.push_back(
        std::async(std::launch::async, [band = std::move(band), width] { return Draw(band, width); }));
  }
  Surface band = others.empty() ? Draw(svg, width) : Draw(Band(svg, width, 0, bandRows), width);
  if (!band) throw Fault("the sprite \"" + data->path + "\" cannot be drawn: " + SDL_GetError());

  const int rowsEach = others.empty() ? height : bandRows;
  Bitmap bitmap(std::min(width, band->w), std::min(height, others.empty() ? band->h : height));
  Rect seen{{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}, {-1, -1}};
  // Each band is let go as soon as it is copied.
  for (int top = 0, next = 0; top < bitmap.height; top += rowsEach) {
    if (top > 0 && !(band = others[next++].get()))
      throw Fault("the sprite \"" + data->path + "\" cannot be drawn: " + SDL_GetError());
    for (int y = top; y < std::min(top + rowsEach, bitmap.height); ++y) {
      const int row = std::min(y - top, band->h - 1);
      const auto* pixel = static_cast<const std::uint8_t*>(band->pixels) + std::ptrdiff_t{row} * band->pitch;
      for (int x = 0; x < bitmap.width; ++x, pixel += 4) {
        if (pixel[3] == 0) continue;
        bitmap.At(x, y) = Premultiplied(pixel, form);
        seen = {Min(seen.min, Vec2(x, y)), Max(seen.max, Vec2(x, y))};
      }
    }
  }
  bitmap.opaque = std::ranges::all_of(bitmap.pixels, [](auto pixel) { return pixel >> 24 >= 0xfe; });
  bitmap.content = ContentOf(seen, Vec2(bitmap.width, bitmap.height));
  return bitmap;
}

}  // namespace astrion

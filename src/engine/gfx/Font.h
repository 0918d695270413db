#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace astrion {

struct Bitmap;

// The interface's typeface. Measures are fractions of the type size, and do not depend on the window.
class Font {
 public:
  Font();
  ~Font();
  static Font& Get();

  float Advance(char32_t code);
  float Kerning(char32_t before, char32_t after);
  float CapHeight() const { return capHeight; }

  // A white glyph; with `outline`, the glyph fattened by that many pixels, and by more below.
  // Any thread may call this one.
  Bitmap Rasterise(char32_t code, int pixelSize, float outline);

 private:
  struct Faces;

  std::unique_ptr<Faces> faces;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<std::uint64_t, float> kernings;
  float capHeight = 0;
};

}  // namespace astrion

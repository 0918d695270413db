#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace astrion {

struct Bitmap;

// The borders of a nine-slice, which keep their size when the rest stretches.
struct Slice {
  float left = 0, top = 0, right = 0, bottom = 0;

  explicit operator bool() const { return left + top + right + bottom > 0; }
};

enum class Form : std::uint8_t {
  normal,
  grey,
  flat,  // the outline filled with white, to be tinted: ghosts and shadows
};

// A vector picture, rasterised at whatever size it is shown. Cheap to copy.
class Sprite {
 public:
  Sprite() = default;

  // assets/sprites/<path>.svg, unless a provider claims the path. Faults when missing or malformed.
  static Sprite Load(std::string_view path);
  // Has every path that begins with `prefix` made by a function, which gets the rest and returns SVG text.
  static void Provide(std::string prefix, std::function<std::string(std::string_view rest)> provider);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Path() const;
  Vec2 Size() const { return ViewBox().Size(); }
  // Where the picture lies about the drawing's own origin, y up.
  Rect ViewBox() const;
  Slice Borders() const;

  Bitmap Rasterise(int width, Form form) const;
  const void* Identity() const { return data; }

  struct Data;

 private:
  const Data* data = nullptr;
};

}  // namespace astrion

#pragma once

#include <cstddef>
#include <functional>

namespace astrion {

// One rasterisation of a sprite or a glyph.
struct PictureKey {
  const void* source = nullptr;
  int size = 0;
  int variant = 0;

  bool operator==(const PictureKey&) const = default;

  struct Hash {
    std::size_t operator()(const PictureKey& key) const {
      return std::hash<const void*>()(key.source) + static_cast<std::size_t>(key.size) * 8191 +
             static_cast<std::size_t>(key.variant) * 131071;
    }
  };
};

}  // namespace astrion

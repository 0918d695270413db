#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace astrion {

// How soon a picture is wanted: now, by the frame being drawn; soon, by one that shows something else in its
// place meanwhile; later, by none yet.
enum class PictureNeed : std::uint8_t { now, soon, later };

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

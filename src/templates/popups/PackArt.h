#pragma once

#include <span>

#include "meta/shop/Offers.h"

namespace astrion {

// How a pack is presented, in the shop and in its own offer.
struct PackArt {
  const char* name;
  const char* caption;
  std::span<const int> heroes;  // the last is the star
};

inline constexpr int kStarterHeroes[] = {5};
inline constexpr int kRosterHighlights[] = {29, 32, 36};

// In the order of `Offers::Pack`.
inline constexpr PackArt kPackArt[] = {
    {"Starter Pack", "A hero and supplies", kStarterHeroes},
    {"Super Astrion Pack", "Three heroes", Offers::kAstrionHeroes},
    {"Gravik Pack", "Three heroes", Offers::kGravikHeroes},
    {"All Heroes", "Every hero there is", kRosterHighlights},
};

}  // namespace astrion

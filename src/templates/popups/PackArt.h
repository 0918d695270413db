#pragma once

#include <span>

#include "meta/shop/Offers.h"
#include "templates/kit/Kit.h"

namespace astrion {

// How a pack is presented, in the shop and in its own offer.
struct PackArt {
  const char* name;
  const char* contents;
  std::span<const int> heroes;  // the last is the star
};

inline constexpr int kStarterHeroes[] = {5};
inline constexpr int kRosterHighlights[] = {29, 32, 36};

// In the order of `Offers::Pack`.
inline constexpr PackArt kPackArt[] = {
    {"Starter Pack", "Oslan, 50000 gold, 20 gems and 20 of each item", kStarterHeroes},
    {"Super Astrion Pack", "Tavrin Vyr I, II and III", Offers::kAstrionHeroes},
    {"Gravik Pack", "Gravik Onyx, Jade and Opal", Offers::kGravikHeroes},
    {"All Heroes", "Every hero in the game", kRosterHighlights},
};

// A group picture: the last hero in front, `place.h` tall, and the others behind, `place.w` apart.
void AddLineUp(Node& parent, std::span<const int> heroes, kit::Place place);

}  // namespace astrion

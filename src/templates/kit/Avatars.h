#pragma once

#include "core/rules/HeroType.h"
#include "templates/kit/Kit.h"

namespace astrion {

class AvatarStrip;

namespace kit {

// A round portrait in its side's colours, with a tag at its foot and a hidden lock. `place.w` is its width.
struct Medallion {
  Node& node;
  Image& avatar;
  Label& tag;  // hiding its node hides the plate beneath it too
  Node& lock;
};
Medallion AvatarMedallion(Node& parent, HeroType side, Place place);

// An opponent's medallion with no tag. Returns the picture.
Image& OpponentPortrait(Node& parent, Place place);

// A pulsing ring that marks a medallion as chosen. Hidden at first.
Node& ChosenRing(Node& parent, Place place);

// Gives a strip its three cells, side by side across its node and as large as the node's height.
// Opponents show a question mark until the strip says who they are.
void AddAvatarCells(AvatarStrip& strip, HeroType side);

template <class Strip>
Strip& AvatarRow(Node& parent, HeroType side, Place place) {
  auto& strip = Group(parent, place).Add<Strip>();
  AddAvatarCells(strip, side);
  return strip;
}

// Makes a medallion the strip's next cell, for a formation other than a row.
void AddAvatarCell(AvatarStrip& strip, HeroType side, Place place);

}  // namespace kit
}  // namespace astrion

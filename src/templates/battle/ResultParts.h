#pragma once

#include "templates/kit/Kit.h"

namespace astrion {

class RewardRows;

// What the popups at the end of a match are assembled from. Whatever is revealed later starts hidden.
namespace result {

enum class Mood { win, lose };

// A 1920 by 1080 sheet in the middle of the screen, lit for the mood; it is what scales in.
Node& Sheet(Node& root, BasePopup& popup, Mood mood);
// The emblem and its ribbon, hung from the sheet's top and waiting above the screen.
Node& Title(Node& sheet, std::string text, Mood mood);
// The player's fighter on a floating pedestal, at the left of the sheet.
void Hero(Node& sheet, Mood mood);
// The id of the hero that the player last had in the arena.
int PlayerHero();

Node& Rewards(Node& sheet, RewardRows& rows, int count, kit::Place place);

// A card at the right of the sheet that offers something for a video.
struct Offer {
  Node& node;
  Label& text;
};
Offer VideoOffer(Node& sheet, std::string_view picture, std::string text, Handler watch);

// Buttons go side by side along the sheet's foot.
Node& ButtonRow(Node& sheet);

}  // namespace result
}  // namespace astrion

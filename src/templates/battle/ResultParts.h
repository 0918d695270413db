#pragma once

#include "templates/kit/Keys.h"

namespace astrion {

class RewardRows;

// What the popups at the end of a match are assembled from. Whatever is revealed later starts hidden.
namespace result {

enum class Mood { win, lose };

// None is a key of the fight, which may still be hammered when a popup opens, and the one that spends gems
// lies well away from both hands.
inline constexpr char kOnwardKey = kEnterKey, kHomeKey = 'H', kMapKey = 'M', kHeroKey = 'T';
inline constexpr char kGemKey = 'G', kVideoKey = 'V';

// The buttons of an offer: pay in gems, watch a video, or decline. Returns the first, to be priced.
kit::LabelledButton GemsOrVideo(Node& dialog, Handler byGems, Handler byVideo, Handler close);

// Fades in the mood's sky, and returns a 1920 by 1080 sheet in the middle of it, which is what scales in.
Node& Sheet(Node& root, BasePopup& popup, Mood mood);
// The emblem and its ribbon, hung from the sheet's top and waiting above the screen.
// With no emblem named it has the mood's own.
Node& Title(Node& sheet, std::string text, Mood mood, std::string_view emblem = {});
// The player's fighter on a floating pedestal, at the left of the sheet.
void Hero(Node& sheet, Mood mood);
// The opponent who won, across from the hero.
Node& Victor(Node& sheet);
// The id of the hero that the player last had in the arena.
int PlayerHero();

// A panel down the middle of the sheet.
Node& Board(Node& sheet, float y, float height);
void Rewards(Node& board, RewardRows& rows, int count, kit::Place place);

// A card at the right of the sheet that offers something for a video.
struct Offer {
  Node& node;
  Label& text;
};
Offer VideoOffer(Node& sheet, std::string_view picture, std::string text, Handler watch);

// Buttons go side by side along the sheet's foot.
Node& ButtonRow(Node& sheet);
Node& WayOut(Node& row, std::string text, kit::Tone tone, Handler leave, float width, std::string_view icon,
             char key);

}  // namespace result
}  // namespace astrion

/*
 * Builds the two pieces that lobbies share, the party panel and the play buttons, and stores their
 * changing parts in the Lobby it is given. The play buttons come from one helper and differ in
 * colour, icon, price and handler.
 */
#include "templates/screens/LobbyParts.h"

#include "meta/challenge/Lobby.h"
#include "meta/story/AvatarStrip.h"
#include "templates/kit/Avatars.h"
#include "templates/kit/Plaques.h"

namespace astrion::kit {
namespace {

// "PLAY", and beside it what playing costs.
LabelledButton PlayButton(Node& root, Tone tone, Handler handler, Place place, std::string_view icon,
                          std::string price) {
  // The word is moved left to make room for the price: it spans -216 to 24, and the pill 55 to
  // 225. The label returned is the price's, not the word's.
  const LabelledButton play = TextButton(root, "PLAY", tone, std::move(handler), place);
  play.button.key = ' ';
  play.label.node.position.x = -96;
  play.label.node.size.x = 240;
  Node& tag = Pill(play.node, icon, {140, 8, 170, 76});
  return {play.button, play.node, play.face, Text(tag, std::move(price), kValue, {.x = 28, .w = 90}),
          nullptr};
}

}  // namespace

void PartyPanel(Node& root, Lobby& lobby, Place place) {
  // Only the position and anchor of `place` are used; the size is fixed.
  Node& panel = Picture(root, "ui/glass", {place.x, place.y, 540, 330, place.anchor}).node;
  Text(panel, "Your Team", kHeading.Sized(42), {.y = -42, .anchor = kTop});
  lobby.itemAvatarEndlessMode_Player =
      AvatarRow<ItemAvatarEndlessMode>(panel, HeroType::player, {0, 32, 440, 126});
  TextButton(panel, "Edit", Tone::blue, HANDLER(lobby, ButtonEdit), {0, 56, 260, 90, kBottom}, "icons/hero");
}

// The three lie on top of one another and share the space key, so the lobby should leave just one
// active. The gem price starts empty and is written through txtPriceGem.
void PlayButtons(Node& root, Lobby& lobby, std::string_view allowance, Handler play, Place place) {
  lobby.btnPlay = PlayButton(root, Tone::gold, std::move(play), place, allowance, "1").button;
  const LabelledButton forGems =
      PlayButton(root, Tone::green, HANDLER(lobby, ButtonPlayByGem), place, "icons/gem", "");
  lobby.btnPlayByGem = forGems.button;
  lobby.txtPriceGem = forGems.label;
  lobby.btnPlayByVideo =
      PlayButton(root, Tone::purple, HANDLER(lobby, ButtonPlayByVideo), place, "icons/video", "Free").button;
}

}  // namespace astrion::kit

#pragma once

#include "templates/kit/Kit.h"

namespace astrion {

class Lobby;

// What the endless and tower lobbies are both made of.
namespace kit {

// A panel with the party's avatars, and the button that edits it. It is 540 by 330.
void PartyPanel(Node& root, Lobby& lobby, Place place);

// The three play buttons, all in one place. `allowance` is the icon of what the plain one spends.
void PlayButtons(Node& root, Lobby& lobby, std::string_view allowance, Handler play, Place place);

}  // namespace kit
}  // namespace astrion

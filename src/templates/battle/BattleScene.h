#pragma once

#include <string_view>

namespace astrion {

class GameInput;
class GameManager;
class Label;
class Node;

// Whose items the three item buttons count: the saved game's, or those of an endless run.
enum class ItemStock { saved, run };

// What a mode may want to add to.
struct BattleParts {
  Node& playerPanel;  // its origin is the top left of the screen
  GameInput& input;
  Label& plate;  // at the top of the screen, for the time, the floor or the kills
};

// Builds all that a match needs around its controller: arena, camera, HUD, controls and overlays.
BattleParts BuildBattle(Node& scene, GameManager& game, std::string_view arena,
                        ItemStock stock = ItemStock::saved);

}  // namespace astrion

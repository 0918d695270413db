#pragma once

#include "templates/battle/BattleScene.h"

namespace astrion {

class GameOutput;

// The parts of a battle's interface. Each fills the fields that belong to it.
namespace hud {

void AddStatusPanels(Node& root, GameOutput& output);
void AddComboCounter(Node& root, GameOutput& output);

void AddControls(Node& root, GameInput& input, GameOutput& output);
void AddItems(Node& root, GameInput& input, GameOutput& output, ItemStock stock);
Label& AddPlateAndPause(Node& root, GameInput& input);
void AddGift(Node& root, GameManager& game);

Node& SlowMotionLayer(Node& root);
// The knock-out banner and the darkness after it.
void AddEnding(Node& root, GameOutput& output);

}  // namespace hud
}  // namespace astrion

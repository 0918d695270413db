#include <fmt/format.h>

#include "battle/hud/GameOutput.h"
#include "battle/input/GameInput.h"
#include "battle/match/EndlessMode.h"
#include "battle/match/StoryMode.h"
#include "battle/match/StoryModeTut.h"
#include "battle/match/TowerMode.h"
#include "core/flow/Controller.h"
#include "engine/scene/Scenes.h"
#include "templates/Templates.h"
#include "templates/battle/BattleScene.h"
#include "templates/kit/WinStreak.h"

namespace astrion {
namespace {

void BuildStoryScene(Node& scene) {
  auto& game = scene.Add<StoryMode>();
  const BattleParts parts =
      BuildBattle(scene, game, fmt::format("chapter_{}", Controller::instance->chapter + 1));
  game.txtTime = parts.plate;
  game.booterList = kit::StreakBoosters(parts.playerPanel, {464, -168, 60});
}

void BuildTowerScene(Node& scene) {
  BuildBattle(scene, scene.Add<TowerMode>(), "tower").plate.text =
      fmt::format("Floor {}", Controller::instance->levelGameSelected);
}

void BuildEndlessScene(Node& scene) {
  auto& game = scene.Add<EndlessMode>();
  Label& plate = BuildBattle(scene, game, "endless", ItemStock::run).plate;
  game._Output->txtKill = plate;
}

void BuildTutorialScene(Node& scene) {
  auto& game = scene.Add<StoryModeTut>();
  const BattleParts parts = BuildBattle(scene, game, "chapter_1");
  game.gameInput = parts.input;
  parts.plate.text = "Training";
}

}  // namespace

void RegisterBattleScenes() {
  Scenes::Register(StrScene::storyMode, BuildStoryScene);
  Scenes::Register(StrScene::towerMode, BuildTowerScene);
  Scenes::Register(StrScene::endlessMode, BuildEndlessScene);
  Scenes::Register(StrScene::firstTut, BuildTutorialScene);
}

}  // namespace astrion

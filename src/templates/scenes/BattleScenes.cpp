/*
 * Builds the battle scenes for the story, tower and endless modes and for the training fight, and
 * registers them by scene name. A builder adds its mode to the scene, lets BuildBattle lay out the
 * fight around it, and then connects the returned parts that the mode needs. The chosen chapter
 * and floor are read from the Controller during building, so they must be set before the scene is
 * opened.
 */
#include <fmt/format.h>

#include "battle/hud/GameOutput.h"
#include "battle/input/GameInput.h"
#include "battle/match/EndlessMode.h"
#include "battle/match/StoryMode.h"
#include "battle/match/StoryModeTut.h"
#include "battle/match/TowerMode.h"
#include "core/flow/Controller.h"
#include "core/ui/PopupManager.h"
#include "engine/gfx/Stage.h"
#include "engine/scene/Scenes.h"
#include "templates/Templates.h"
#include "templates/battle/BattleScene.h"
#include "templates/kit/WinStreak.h"

namespace astrion {
namespace {

// Has the popups that a match can end in rasterised while it is being fought.
class Endings : public Component {
 public:
  explicit Endings(std::vector<std::string> popups) : popups(std::move(popups)) {}

  // Waits for Start because the builders list their endings before the rest of the scene is made,
  // and this needs the PopupManager's instance and its group.
  void Start() override {
    for (const std::string& name : popups)
      Stage::WarmUp(Template::Load("Popups/" + name), *PopupManager::instance->Group);
  }

 private:
  std::vector<std::string> popups;
};

void ExpectEndings(Node& scene, std::vector<std::string> popups) { scene.Add<Endings>(std::move(popups)); }

void BuildStoryScene(Node& scene) {
  ExpectEndings(scene, {"PopupRevival", "PopupWin", "PopupLose"});
  auto& game = scene.Add<StoryMode>();
  const BattleParts parts =
      BuildBattle(scene, game, fmt::format("chapter_{}", Controller::instance->chapter + 1));
  game.txtTime = parts.plate;
  game.booterList = kit::StreakBoosters(parts.playerPanel, {464, -168, 60});
}

void BuildTowerScene(Node& scene) {
  ExpectEndings(scene, {"PopupWin_Tower", "PopupKeepLevel", "PopupLose_Tower"});
  // The returned parts are a temporary, but the plate is a label in the scene, so the text
  // outlives this statement.
  BuildBattle(scene, scene.Add<TowerMode>(), "tower").plate.text =
      fmt::format("Floor {}", Controller::instance->levelGameSelected);
}

void BuildEndlessScene(Node& scene) {
  ExpectEndings(scene, {"PopupGameOverEndless"});
  auto& game = scene.Add<EndlessMode>();
  Label& plate = BuildBattle(scene, game, "endless", ItemStock::run).plate;
  // Comes after BuildBattle, as the output has to be in place before the kill counter can be given
  // to it.
  game._Output->txtKill = plate;
}

void BuildTutorialScene(Node& scene) {
  auto& game = scene.Add<StoryModeTut>();
  // The training fight has a fixed setting, whatever chapter the Controller holds.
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

#include <fmt/format.h>

#include "battle/match/StoryMode.h"
#include "core/flow/Controller.h"
#include "engine/scene/Scenes.h"
#include "templates/Templates.h"
#include "templates/battle/BattleScene.h"
#include "templates/kit/WinStreak.h"
#include "templates/scenes/SceneParts.h"

namespace astrion {
namespace {

void BuildStoryScene(Node& scene) {
  auto& game = scene.Add<StoryMode>();
  const BattleParts parts =
      BuildBattle(scene, game, fmt::format("chapter_{}", Controller::instance->chapter + 1));
  game.txtTime = parts.plate;
  game.booterList = kit::StreakBoosters(parts.playerPanel, {464, -168, 60});
}

}  // namespace

void RegisterBattleScenes() {
  Scenes::Register(StrScene::storyMode, BuildStoryScene);
  // WIRE: the real battle scenes replace these.
  for (const char* name : {StrScene::endlessMode, StrScene::towerMode, StrScene::firstTut})
    Scenes::Register(name, AddOverlays);
}

}  // namespace astrion

#include "core/flow/Flow.h"
#include "engine/scene/Scenes.h"
#include "templates/Templates.h"
#include "templates/scenes/SceneParts.h"

namespace astrion {

void RegisterBattleScenes() {
  // WIRE: the real battle scenes replace these.
  for (const auto& name : {StrScene::storyMode, StrScene::endlessMode, StrScene::towerMode, StrScene::firstTut}) {
    Scenes::Register(std::string(name), AddOverlays);
  }
}

}  // namespace astrion

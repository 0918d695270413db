#include "core/flow/Flow.h"
#include "engine/scene/Scenes.h"
#include "templates/Templates.h"
#include "templates/scenes/SceneParts.h"

namespace astrion {

void RegisterBattleScenes() {
  // WIRE: the real battle scenes replace these.
  for (const char* name :
       {StrScene::storyMode, StrScene::endlessMode, StrScene::towerMode, StrScene::firstTut}) {
    Scenes::Register(name, AddOverlays);
  }
}

}  // namespace astrion

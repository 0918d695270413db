#include "templates/Templates.h"

namespace astrion {

void RegisterTemplates() {
  RegisterLoadingScenes();
  RegisterMainScene();
  RegisterBattleScenes();
  RegisterPopupMasks();
}

}  // namespace astrion

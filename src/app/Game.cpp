#include "app/Game.h"

#include "engine/scene/Scenes.h"
#include "templates/Templates.h"

namespace astrion {

void StartGame(const GameSettings& settings) {
  for (const auto& [key, value] : settings.prefs) Prefs::Set(key, value);
  RegisterTemplates();
  Scenes::Load("First");
  Scenes::ApplyChange();
  Prefs::Commit();
}

}  // namespace astrion

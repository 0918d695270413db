/*
 * Starts a game: stores the given preferences, sets up services, portraits and templates, loads
 * and enters the first scene, then commits the preferences.
 */
#include "app/Game.h"

#include "core/flow/Flow.h"
#include "core/looks/Looks.h"
#include "engine/scene/Scenes.h"
#include "templates/Templates.h"

namespace astrion {

void StartGame(const GameSettings& settings) {
  for (const auto& [key, value] : settings.prefs) Prefs::Set(key, value);
  UseLocalServices(settings.browser);
  Looks::ProvidePortraits();
  RegisterTemplates();
  Scenes::Load(StrScene::first);
  Scenes::ApplyChange();
  Prefs::Commit();
}

}  // namespace astrion

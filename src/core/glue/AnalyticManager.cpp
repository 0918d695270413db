/*
 * Sends the game's events to the analytics service through static methods that first check whether
 * sending is on. Log adds the player's level and difficulty and reports to the social service too,
 * while the ads and behaviour events go out without them. The instance itself is needed for the
 * scene callbacks, which report the app's activation.
 */
#include "core/glue/AnalyticManager.h"

#include "core/flow/Controller.h"
#include "core/flow/Persistent.h"
#include "core/glue/AdsManager.h"
#include "core/progress/DataManager.h"
#include "services/Analytics.h"
#include "services/Social.h"

namespace astrion {
namespace {

bool IsSilent() {
  // AdsManager may not exist yet, and its absence does not silence events.
  return !Analytics::instance || (AdsManager::Instance && AdsManager::Instance->adsSetting.isTestDevice);
}

}  // namespace

void AnalyticManager::Log(const std::string& key, const Parameter& prs) {
  if (IsSilent()) return;
  const ModeState difficulty = Controller::instance->modeStateSelected;
  const int level = DataManager::instance->Frontier(difficulty);
  // Sent from 1 up: easy is 1, normal 2 and hard 3.
  const int star = static_cast<int>(difficulty) + 1;
  Analytics::instance->LogEvent(key, {{"level", level}, {"star", star}, {prs.name, prs.value}});
  Social::instance->LogAppEvent(key, 1);
}

void AnalyticManager::LogBehaviour(const std::string& key, const std::string& paramsName,
                                   const std::string& paramsValue) {
  if (paramsName.empty()) return LogEventAds(key);
  if (!IsSilent()) Analytics::instance->LogEvent(key, {{paramsName, paramsValue}});
}

void AnalyticManager::LogAfterBattle(const std::string& deed) {
  // Reading the result also clears it, so a second deed after the same battle logs nothing.
  const STATE_GAMEPLAY result = std::exchange(Controller::instance->stateGamePlay, STATE_GAMEPLAY::NONE);
  if (result == STATE_GAMEPLAY::NONE) return;
  Log(result == STATE_GAMEPLAY::WIN ? Config::EVENT_BEHAVIOR_WIN : Config::EVENT_BEHAVIOR_LOSE, {deed, 1});
}

void AnalyticManager::LogEventUser(const std::string& nameEvent, int amount) {
  if (!IsSilent()) Analytics::instance->SetUserProperty(nameEvent, std::to_string(amount));
}

void AnalyticManager::LogEventAds(const std::string& key) {
  if (!IsSilent()) Analytics::instance->LogEvent(key, {});
}

void AnalyticManager::Awake() {
  if (BecomePersistentInstance(*this, Instance)) ReportActivation();
}

void AnalyticManager::OnPause(bool isPaused) {
  if (!isPaused) ReportActivation();
}

void AnalyticManager::ReportActivation() {
  const Action activate{this, [] { Social::instance->ActivateApp(); }};
  // Activation waits for initialisation; once that is done, later calls run it at once.
  Social::instance->IsInitialized() ? activate() : Social::instance->Initialize(activate);
}

}  // namespace astrion

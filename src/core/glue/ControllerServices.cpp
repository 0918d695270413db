/*
 * Brings up the online services in a chain of callbacks: dependency check, defaults, fetch, remote
 * values, then ads. A failed fetch still leads on to the ads, with the numbers and ids already in
 * place. The chain ends with a version check that can stop the game behind an update popup.
 */
#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/popups/SystemPopups.h"
#include "core/progress/DataManager.h"
#include "core/rules/Saturate.h"
#include "engine/platform/Application.h"
#include "engine/store/Prefs.h"
#include "services/Analytics.h"
#include "services/Links.h"
#include "services/Messaging.h"

namespace astrion {
namespace {

constexpr char kPackageId[] = "com.astrion.arena";

// Each field's initial value is its default.
constexpr std::pair<const char*, int Controller::*> kRemoteNumbers[] = {
    {"version", &Controller::version},
    {"ShowOpenAds", &Controller::ShowOpenAds},
    {"PercentShowRate", &Controller::PercentShowRate},
    {"LevelShowRate", &Controller::LevelShowRate},
    {"IntervalShowPopup", &Controller::timeInterval},
};

void NoteFirstStart() {
  // The key is missing on the first start alone, which stores 1; later starts store 0, and the
  // check for the opening ad reads this value.
  const bool isFirst = !Prefs::HasKey(KeyDatas::KEY_FIRST_OPEN_APP);
  if (isFirst) AnalyticManager::LogEventUser("user_level", 0);
  Prefs::SetInt(KeyDatas::KEY_FIRST_OPEN_APP, isFirst ? 1 : 0);
}

}  // namespace

void Controller::StartServices() {
  // A run without the remote service stops here, so this chain does not initialise the ads either.
  if (!RemoteConfig::instance) return;
  Messaging::instance->Connect();
  const auto checked = [this](DependencyStatus status) {
    dependencyStatus = status;
    if (status == DependencyStatus::available) InitializeServices();
  };
  RemoteConfig::instance->CheckDependencies({this, checked});
}

void Controller::InitializeServices() {
  Analytics::instance->SetCollectionEnabled(true);
  std::map<std::string, double> defaults;
  for (const auto& [key, field] : kRemoteNumbers) defaults[key] = this->*field;
  RemoteConfig::instance->SetDefaults(std::move(defaults));
  NoteFirstStart();
  FetchDataAsync();
}

void Controller::FetchDataAsync() {
  RemoteConfig::instance->Fetch({this, [this](FetchStatus status) { FetchComplete(status); }});
}

void Controller::FetchComplete(FetchStatus status) {
  if (status == FetchStatus::pending) return;
  if (status == FetchStatus::success) ApplyRemoteValues();
  // Comes after the remote values because the first loads take their ids from adsSetting.
  AdsManager::Instance->InitAds();
  if (DataManager::instance->curVersion >= version) return;

  PopupForceUpdate::Show({this, [this] {
                            OpenRating();
                            Application::Quit();
                          }});
  // Reached when the build is older than the required version; game time stands still under the
  // popup.
  ChangeTimeScale(0);
}

void Controller::ApplyRemoteValues() {
  RemoteConfig& remote = *RemoteConfig::instance;
  // Fetched values must be activated before they are read below.
  remote.ActivateFetched();
  AdsSetting& ads = AdsManager::Instance->adsSetting;
  if (!ads.isTestDevice) ads.InitId(AdsConfig::Parse(remote.Text("ads_config")));
  for (const auto& [key, field] : kRemoteNumbers) this->*field = Truncate(remote.Number(key));
}

void Controller::OpenRating() { Links::instance->Open(Links::instance->storeLinkPrefix + kPackageId); }

}  // namespace astrion

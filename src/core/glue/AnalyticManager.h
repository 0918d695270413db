#pragma once

#include <string>

#include "core/glue/Config.h"
#include "engine/scene/Component.h"

namespace astrion {

// The game's one way to the analytics service. Silent on a test device, and in a run without the service.
class AnalyticManager : public Component {
 public:
  static inline Ref<AnalyticManager> Instance;

  struct Parameter {
    std::string name;
    int value = 1;
  };

  // Sends the level and the difficulty along: `Log(Config::OPEN_ADS, {"spin", 1})`.
  static void Log(const std::string& key, const Parameter& prs);
  static void LogBehaviour(const std::string& key, const std::string& paramsName = {},
                           const std::string& paramsValue = {});
  // Logs what the player did first after a story battle, once for each result.
  static void LogAfterBattle(const std::string& deed);
  // Sets a user property.
  static void LogEventUser(const std::string& nameEvent, int amount);
  static void LogEventAds(const std::string& key);

  void Awake() override;
  void OnPause(bool isPaused) override;

 private:
  void ReportActivation();
};

}  // namespace astrion

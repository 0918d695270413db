#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "services/RemoteConfig.h"

namespace astrion {

// assets/services.json, with the data folder's file of that name laid over it key by key.
class ServicesFile {
 public:
  ServicesFile();

  // Nothing when either file is malformed.
  std::optional<nlohmann::json> RemoteValues() const;
  std::string Link(const char* name) const;

 private:
  void LayOver(const std::string& path, const std::string& text);

  nlohmann::json content = nlohmann::json::object();
  bool malformed = false;
};

// Serves the file's remote values as if they had been fetched.
class LocalRemoteConfig : public RemoteConfig {
 public:
  void CheckDependencies(Callback<DependencyStatus> done) override;
  void SetDefaults(std::map<std::string, double> values) override { defaults = std::move(values); }
  void Fetch(Callback<FetchStatus> done) override;
  void ActivateFetched() override { active = published.value_or(active); }
  double Number(const std::string& key) const override;
  std::string Text(const std::string& key) const override;

  std::optional<nlohmann::json> published;  // without any, a fetch fails

 private:
  std::map<std::string, double> defaults;
  nlohmann::json active;
};

}  // namespace astrion

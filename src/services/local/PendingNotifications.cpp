#include "services/local/PendingNotifications.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/Assets.h"

namespace astrion {
namespace {

using Json = nlohmann::json;

constexpr char kFileName[] = "notifications.pending.json";

std::string PathOfFile() {
  return Application::DataFolder().empty() ? "" : Application::DataFolder() + "/" + kFileName;
}

}  // namespace

bool PendingNotifications::Replace(int id, DateTime fireTime) {
  Load();
  std::erase_if(byId, [now = DateTime::Now()](const auto& pending) { return pending.second <= now; });
  const bool replaces = byId.contains(id);
  byId[id] = fireTime;
  Store();
  return replaces;
}

// A file that cannot be read holds nothing pending: at worst one reminder is said to be new when it is not.
void PendingNotifications::Load() {
  if (std::exchange(isLoaded, true)) return;
  const std::string path = PathOfFile();
  const auto text = path.empty() ? std::nullopt : Assets::ReadFile(path);
  if (!text) return;
  // Only the top level is wanted; a file nested without end is not held in memory.
  const auto flat = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
  const Json file = Json::parse(*text, flat, false);
  if (!file.is_object()) return;
  for (const auto& [key, ticks] : file.items()) {
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (error != std::errc() || end != key.data() + key.size() || !ticks.is_number_integer()) continue;
    byId[id] = DateTime::FromTicks(ticks.get<std::int64_t>());
  }
}

// Written aside and then moved into place, so that a run killed halfway leaves the old file whole.
void PendingNotifications::Store() const {
  const std::string path = PathOfFile();
  if (path.empty()) return;
  Json file = Json::object();
  for (const auto& [id, fireTime] : byId) file[std::to_string(id)] = fireTime.Ticks();
  const std::string aside = path + ".new";
  std::ofstream out(aside);
  out << file.dump();
  out.close();
  if (!out) return;
  std::error_code ignored;
  std::filesystem::rename(aside, path, ignored);
}

}  // namespace astrion

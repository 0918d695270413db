/*
 * Merges the game's services settings with those of the data folder and serves them as links and
 * remote values. The constructor lays the files down in order; a layer that is not an object is
 * left out and withholds the remote values, while links still come from what was merged. In
 * LocalRemoteConfig, Fetch only tells whether there are published values, and lookups see them
 * once ActivateFetched has made them active.
 */
#include "services/local/ServicesFile.h"

#include "engine/base/Fault.h"
#include "engine/platform/Application.h"
#include "engine/platform/Assets.h"
#include "engine/time/Jobs.h"

namespace astrion {
namespace {

using Json = nlohmann::json;

constexpr char kFileName[] = "services.json";

// Null when there is none, whatever the parent is.
Json Member(const Json& parent, const std::string& key) {
  // The check must come first: on a const object, operator[] may not be used with a missing key.
  // As contains is false for anything but an object, calls can be chained.
  return parent.contains(key) ? parent[key] : Json();
}

// Copying a value recurses, so one nested without end would overflow the stack.
Json ParseShallow(const std::string& text) {
  constexpr int kDeepest = 16;
  const auto keep = [](int depth, Json::parse_event_t, Json&) { return depth < kDeepest; };
  // With false as the last argument, bad text gives a discarded value instead of an exception, and
  // LayOver then finds that it is no object.
  return Json::parse(text, keep, false);
}

}  // namespace

ServicesFile::ServicesFile() {
  LayOver(Assets::PathOf(kFileName), Assets::Read(kFileName));
  if (Application::DataFolder().empty()) return;
  const std::string path = Application::DataFolder() + "/" + kFileName;
  if (const auto text = Assets::ReadFile(path)) LayOver(path, *text);
}

void ServicesFile::LayOver(const std::string& path, const std::string& text) {
  const Json layer = ParseShallow(text);
  // Objects are merged key by key: {"a":1,"b":2} under {"b":3} gives {"a":1,"b":3}. A null in the
  // upper layer removes the key.
  if (layer.is_object()) return content.merge_patch(layer);
  malformed = true;
  Report(path + " is not a JSON object; the remote values keep their defaults");
}

std::optional<Json> ServicesFile::RemoteValues() const {
  if (malformed) return std::nullopt;
  // A file without "remote" gives a null value, which still counts as published, so a fetch
  // succeeds.
  return Member(content, "remote");
}

std::string ServicesFile::Link(const char* name) const {
  const Json link = Member(Member(content, "links"), name);
  return link.is_string() ? link.get<std::string>() : "";
}

void LocalRemoteConfig::CheckDependencies(Callback<DependencyStatus> done) {
  Post({this, [done] { done(DependencyStatus::available); }});
}

void LocalRemoteConfig::Fetch(Callback<FetchStatus> done) {
  Post({this, [this, done] { done(published ? FetchStatus::success : FetchStatus::failure); }});
}

double LocalRemoteConfig::Number(const std::string& key) const {
  // A value of another type, such as the text "5", is passed over for the default, and without a
  // default the result is 0.
  if (const Json value = Member(active, key); value.is_number()) return value.get<double>();
  return defaults.contains(key) ? defaults.at(key) : 0;
}

// The file may hold a record as it is, where a server would send its text.
std::string LocalRemoteConfig::Text(const std::string& key) const {
  // The defaults are numbers only and are not consulted here, so an unknown key gives an empty
  // text.
  const Json value = Member(active, key);
  if (value.is_null()) return {};
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace astrion

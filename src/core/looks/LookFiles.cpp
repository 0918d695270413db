/*
 * Parses the fighters' JSON files on demand and keeps the results in one map for the run. A file
 * that fails to parse is not stored, and the references handed out survive later insertions, since
 * std::map never moves its entries.
 */
#include "core/looks/LookFiles.h"

#include <map>

#include "engine/base/PerRun.h"
#include "engine/platform/Assets.h"

namespace astrion::Looks {
namespace {

struct ParsedFiles : std::map<std::string, nlohmann::json> {};

}  // namespace

const nlohmann::json& ReadJson(const std::string& file) {
  auto& parsed = PerRun<ParsedFiles>();
  if (!parsed.contains(file)) {
    const std::string path = "fighters/" + file + ".json";
    const std::string text = Assets::Read(path);
    parsed.emplace(file, Blaming(path, [&text] { return nlohmann::json::parse(text); }));
  }
  return parsed.at(file);
}

const nlohmann::json& FieldOf(const nlohmann::json& object, const std::string& field) {
  // Static, so that the reference returned for an absent field outlives the call.
  static const nlohmann::json kEmpty = nlohmann::json::object();
  return object.contains(field) ? object.at(field) : kEmpty;
}

}  // namespace astrion::Looks

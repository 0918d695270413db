#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/Fault.h"
#include "engine/base/Math.h"

// What the readers of assets/fighters/ have in common.
namespace astrion::Looks {

// Runs `read`, and turns any failure of it into a fault that begins with `subject`.
template <class Read>
auto Blaming(std::string_view subject, const Read& read) -> decltype(read()) {
  try {
    return read();
  } catch (const std::exception& failure) {
    throw Fault(fmt::format("{}: {}", subject, failure.what()));
  }
}

// By its path below fighters/, without the extension. Each file is parsed once.
const nlohmann::json& ReadJson(const std::string& file);

// An object's field, or an empty object when it is absent.
const nlohmann::json& FieldOf(const nlohmann::json& object, const std::string& field);

inline Vec2 ToVec2(const nlohmann::json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

// The entry of a map or a JSON object; faults with "unknown <what> <name>".
template <class Map>
const auto& Named(const Map& entries, const std::string& name, std::string_view what) {
  if (!entries.contains(name)) throw Fault(fmt::format("unknown {} {}", what, name));
  return entries.at(name);
}

}  // namespace astrion::Looks

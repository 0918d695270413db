#pragma once

#include <map>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimClip.h"

namespace astrion::Looks {

// The named poses that keys refer to. docs/fighters.md describes how a pose is written.
class PoseBook {
 public:
  // Starts with assets/fighters/poses.json, of which `stance` is also known as "stance".
  explicit PoseBook(const std::string& stance);

  // The JSON must outlive the book. A later pose replaces an earlier one of its name.
  void Add(const nlohmann::json& named);

  // Faults on an unknown field, pose, bone, slot or variant.
  Pose Read(const nlohmann::json& written) const;

 private:
  struct Figure;
  Figure Sketch(const nlohmann::json& written, std::size_t depth) const;

  std::map<std::string, const nlohmann::json*> poses;
};

}  // namespace astrion::Looks

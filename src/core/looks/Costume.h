#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/looks/Part.h"

namespace astrion::Looks {

// Layers that are drawn as one picture.
struct Drawing {
  std::vector<Layer> layers;

  // In whole units, so that every pass is rasterised onto the same grid.
  Rect Bounds() const;
};

struct Piece {
  int slot = 0;                     // of the rig
  std::map<int, Drawing> drawings;  // by variant: the plain one, 0, and those that differ from it
};

// What one file of assets/fighters/looks/ says, checked against the rig and the kit.
struct Costume {
  // Faults, naming the look and what is wrong with it.
  Costume(const std::string& name, const nlohmann::json& file);

  std::string moves;
  std::string stance;
  Color glow;
  float size = 1;
  Vec2 portraitShift{0, 0};
  float portraitZoom = 1;
  std::vector<Bone> bones;    // the rig's, fitted to the build
  std::vector<Piece> pieces;  // from back to front
};

}  // namespace astrion::Looks

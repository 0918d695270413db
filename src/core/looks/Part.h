#pragma once

#include <set>

#include "core/looks/Palette.h"
#include "engine/anim/SkeletonData.h"

namespace astrion::Looks {

inline constexpr Color kInk = Rgb(0x1a1033);

// One file of the kit, assets/fighters/parts/<kind>/<name>.svg, taken apart.
struct Part {
  // Null when the kit has no such part. Each file is read once.
  static const Part* Find(const std::string& kindAndName);

  Rect bounds{};  // around the pivot
  std::optional<Sway> sway;
  std::set<std::string> tokens;  // the colours it asks a look for
  std::string gradients;
  std::array<std::string, kDrawPasses.size()> passes;

  bool Has(DrawPass pass) const { return !passes[static_cast<int>(pass)].empty(); }
};

// A part as one look wears it.
struct Layer {
  const Part* part = nullptr;
  Palette palette;
  Vec2 scale{1, 1};

  Rect Bounds() const { return {part->bounds.min * scale, part->bounds.max * scale}; }
};

// Gathers layers into one SVG document.
class PartSheet {
 public:
  PartSheet(Rect view, Color silhouette) : view(view), silhouetteHex(ToHex(silhouette)) {}

  void Add(const Layer& layer, DrawPass pass, const Affine& placement = {});
  std::string Document() const;

 private:
  Rect view;
  std::string silhouetteHex;
  std::string body;
  int layersAdded = 0;
};

}  // namespace astrion::Looks

/*
 * Sizes canvases in interface units and maps those units to window pixels. Each canvas joins a
 * per-run list in `Awake` and leaves it in `OnDestroy`, so that `FitAll` can resize them together.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Node.h"

namespace astrion {
namespace {

struct Canvases {
  std::vector<Canvas*> all;
  float reserved = 0;
};

float ScaleFor(Vec2 pixels) {
  return std::min(pixels.x / Canvas::kReference.x, pixels.y / Canvas::kReference.y);
}

}  // namespace

void Canvas::ReserveBottom(float share) {
  PerRun<Canvases>().reserved = share;
  FitAll();
}

void Canvas::FitAll() {
  for (Canvas* canvas : PerRun<Canvases>().all) canvas->Fit();
}

void Canvas::Awake() {
  PerRun<Canvases>().all.push_back(this);
  Fit();
}

void Canvas::OnDestroy() { std::erase(PerRun<Canvases>().all, this); }

Vec2 Canvas::Pixels() const {
  return Stage::ScreenSize() * Vec2{1, coversReserved ? 1 : 1 - PerRun<Canvases>().reserved};
}

// The smaller ratio sets the scale, so neither side falls below the reference: 960 by 1080 pixels
// scale by 0.5 and give 1920 by 2160 units.
void Canvas::Fit() { node.size = Pixels() / ScaleFor(Pixels()); }

void Canvas::Apply(Placement& placement) const {
  const float scale = ScaleFor(Pixels());
  placement.toScreen = Affine::From(Pixels() * 0.5f, 0, {scale, -scale});
  // By the whole window, so that reserving a strip does not have everything rasterised again.
  placement.density = ScaleFor(Stage::ScreenSize());
  placement.order = order;
}

}  // namespace astrion

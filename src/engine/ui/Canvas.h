#pragma once

#include "engine/gfx/Stage.h"

namespace astrion {

// The root of some interface: a rectangle that fills the window and is at least 1920 by 1080 units.
class Canvas : public Scope {
 public:
  static constexpr Vec2 kReference{1920, 1080};
  static constexpr int kUsualOrder = 1000;

  explicit Canvas(int order = kUsualOrder) : order(order) {}

  // Keeps every canvas off a strip of the window's bottom, given as a share of its height.
  static void ReserveBottom(float share);
  static void FitAll();

  void Awake() override;
  void OnDestroy() override;
  void Apply(Placement& placement) const override;

  int order;
  bool coversReserved = false;

 private:
  Vec2 Pixels() const;
  void Fit();
};

// Fades all below its node as one, and can let touches through it.
class PanelGroup : public Scope {
 public:
  void Apply(Placement& placement) const override {
    placement.alpha *= alpha;
    placement.touchable = placement.touchable && takesTouches;
  }

  float alpha = 1;
  bool takesTouches = true;
};

// Nothing below this node is seen or touched outside its rectangle.
class Clip : public Scope {
 public:
  void Apply(Placement& placement) const override {
    placement.clip = placement.clip.Intersect(placement.ScreenRect());
  }
};

}  // namespace astrion

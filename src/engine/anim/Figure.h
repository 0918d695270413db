#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/gfx/Sprite.h"

namespace astrion {

class Painter;
struct Region;

// A skeleton held in one pose, ready to be drawn.
class Figure {
 public:
  Figure(const SkeletonData& data, Pose pose, const Affine& toNode, double swayTime = 0);

  // `within` moves the figure in the node's space without changing the size it is rasterised for.
  void Draw(Painter& painter, Color color, Form form, const Affine& within = {}) const;

  // How many cells a side the grid of a swaying picture needs, shown that many pixels across.
  static int GridCells(const Sway& sway, float pixels, Form form = Form::normal);

 private:
  struct Forms {
    Form picture;  // of the slot's picture in this pass
    Form figure;   // of the whole figure
  };
  void DrawSlot(Painter& painter, const SkeletonSlot& slot, DrawPass pass, Color color, Forms forms,
                const Affine& within) const;
  const Region& Rasterised(Painter& painter, const std::string& sprite, Form form) const;
  Vec2 Swayed(const SkeletonSlot& slot, const Rect& bounds, Vec2 point) const;

  const SkeletonData* data;
  Pose pose;
  std::vector<Affine> bones;
  Affine toNode;
  double swayTime;
};

}  // namespace astrion

#pragma once

#include "engine/anim/Playhead.h"
#include "engine/base/Signal.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"

namespace astrion {

// A cut-out figure playing one animation, in the world or in the interface.
// A step only moves the playhead; the bones are posed when they are drawn or asked about.
class Skeleton : public Graphic {
 public:
  Skeleton() = default;
  explicit Skeleton(const SkeletonData& data) : data(&data) {}

  // Starts afresh, and shows nothing until an animation is played. Null is no figure at all.
  void SetData(const SkeletonData* newData);
  const SkeletonData* Data() const { return data; }

  // Plays from the start, blending out of the present pose. Events at time 0 come on the next step;
  // those left of the old animation never come. Faults on an unknown name.
  void Play(std::string_view animation, bool loop);
  // Null before the first `Play`.
  const AnimClip* Playing() const { return head.clip; }

  // These two need an animation to be playing.
  Pose CurrentPose() const;
  Vec2 BoneWorldPosition(std::string_view bone) const;

  // From the pictures' space to the node's.
  Affine ToNode() const;

  void Advance(float seconds);
  void Animate() override;
  void Draw(Painter& painter) const override;

  Signal<const AnimEvent&> onEvent;
  // At the end of an animation, after its events; each time round for one that loops.
  Signal<const AnimClip&> onComplete;

  bool unscaledTime = false;
  // It is rasterised for this, so make a figure larger by `magnify` and animate it by the node's scale.
  float magnify = 1;
  // `flat` is the bare silhouette, in `color`.
  Form form = Form::normal;

 private:
  const SkeletonData* data = nullptr;
  Playhead head;
  std::size_t nextEvent = 0;
  bool finished = false;
  unsigned changes = 0;  // tells `Advance` that a listener has replaced the animation

  Pose blendFrom;
  float blendLeft = 0;  // seconds
  double swayTime = 0;
};

}  // namespace astrion

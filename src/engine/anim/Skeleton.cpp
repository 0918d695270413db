/*
 * Plays one clip at a time: `Play` resets the playhead and what is counted from it, and `Advance`
 * moves it and sends out the events and endings that it has passed. Signals are sent from inside
 * the step, so a listener may change the skeleton in the middle of it.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/Figure.h"
#include "engine/base/Fault.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace astrion {
namespace {

// Twelve steps of a sixtieth must reach 0.2, whichever way their sum is rounded.
constexpr float kRounding = 1e-4f;

}  // namespace

void Skeleton::SetData(const SkeletonData* newData) {
  data = newData;
  head = {};
  ++changes;
}

void Skeleton::Play(std::string_view animation, bool loop) {
  if (!data) throw Fault("a skeleton without data cannot play " + std::string(animation));
  const AnimClip& clip = data->ClipNamed(animation);
  // Taken before `head` is replaced, since it samples the old clip. It includes any blend still
  // under way, so interrupting one causes no jump.
  if (head.clip) blendFrom = CurrentPose();
  blendLeft = head.clip ? clip.blend : 0;
  head = {.clip = &clip, .loop = loop};
  nextEvent = 0;
  finished = false;
  ++changes;
}

void Skeleton::Animate() { Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta()); }

void Skeleton::Advance(float seconds) {
  if (!head.clip) return;
  const AnimClip& clip = *head.clip;
  head.time += seconds;
  blendLeft -= seconds;
  swayTime += seconds * clip.flutter;

  // A listener may call `Play` or `SetData`, after which `clip` is no longer the one playing. The
  // loop compares the counts before it touches `clip` again.
  const unsigned before = changes;
  while (changes == before && !finished) {
    const bool eventsLeft = nextEvent < clip.events.size();
    if (head.time + kRounding < (eventsLeft ? clip.events[nextEvent].time : clip.Duration())) return;
    if (eventsLeft) {
      onEvent.Emit(clip.events[nextEvent++]);
      continue;
    }
    // A loop no longer than the rounding margin is ended like a single play, or this `while` might
    // go round without end.
    finished = !head.loop || clip.Duration() <= kRounding;
    // The overshoot is carried over: 1.05 in a clip of 1 second becomes 0.05, and events up to
    // there go out in this same step. All of this is settled before `onComplete`, so that what a
    // listener's `Play` sets is not overwritten.
    if (!finished) head.time -= clip.Duration();
    nextEvent = 0;
    onComplete.Emit(clip);
  }
}

Pose Skeleton::CurrentPose() const {
  if (!head.clip) throw Fault("a skeleton that plays nothing has no pose");
  Pose pose = head.Sample(data->bones);
  // `blendLeft` starts at the clip's own blend, so the ratio falls from 1 to 0. A clip with a
  // blend of zero fails the test, and nothing is divided by it.
  if (blendLeft > 0) BlendToward(pose, blendFrom, Eased(Ease::InQuad, blendLeft / head.clip->blend));
  return pose;
}

Affine Skeleton::ToNode() const { return Affine::From({}, 0, Vec2(magnify)) * data->toNode; }

Vec2 Skeleton::BoneWorldPosition(std::string_view bone) const {
  const Pose pose = CurrentPose();
  return node.WorldTransform() * ToNode() * PlaceBones(data->bones, pose)[data->BoneIndex(bone)].origin;
}

void Skeleton::Draw(Painter& painter) const {
  if (head.clip) Figure(*data, CurrentPose(), ToNode(), swayTime).Draw(painter, color, form);
}

}  // namespace astrion

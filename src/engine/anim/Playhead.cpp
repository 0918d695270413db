/*
 * Finds the two keys on either side of a time and interpolates each bone between them, then offers
 * a separate step that mixes one finished pose into another.
 */
#include "engine/anim/Playhead.h"

namespace astrion {
namespace {

struct Span {
  const Keyframe& from;
  const Keyframe& to;
  float progress;
};

// Before the first key and after the last, that key is held.
Span SpanAt(const AnimClip& clip, float time) {
  // This is the first key later than `time`, so a time exactly on a key opens the span that starts
  // there, and the division below is by more than zero. The keys must be in ascending order and
  // there must be at least one.
  const auto next = std::ranges::upper_bound(clip.keys, time, {}, &Keyframe::time);
  if (next == clip.keys.begin()) return {*next, *next, 0};
  const Keyframe& from = *std::prev(next);
  if (next == clip.keys.end()) return {from, from, 1};
  return {from, *next, (time - from.time) / (next->time - from.time)};
}

BonePose Between(const BonePose& from, const BonePose& to, float t) {
  return {Lerp(from.shift, to.shift, t), Lerp(from.turn, to.turn, t), Lerp(from.scale, to.scale, t)};
}

}  // namespace

Pose Playhead::Sample(const std::vector<Bone>& bones) const {
  const Span now = SpanAt(*clip, time);
  Pose pose = now.from.pose;
  pose.keyAge = now.progress;
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const float lagged = time - bones[i].lag * clip->lag;
    // In a loop, a lagging bone reads the end of the round before: at -0.1 in a clip of 2 seconds
    // it reads 1.9. Only one duration is added.
    const Span span = SpanAt(*clip, loop && lagged < 0 ? lagged + clip->Duration() : lagged);
    pose.bones[i] =
        Between(span.from.pose.bones[i], span.to.pose.bones[i], Eased(span.to.ease, span.progress));
  }
  return pose;
}

void BlendToward(Pose& pose, const Pose& from, float amount) {
  for (std::size_t i = 0; i < pose.bones.size(); ++i) {
    BonePose nearest = from.bones[i];
    // From 10 toward 350 the difference of 340 becomes -20, so the bone heads for -10 and not the
    // long way up.
    nearest.turn = pose.bones[i].turn + std::remainder(nearest.turn - pose.bones[i].turn, 360.f);
    pose.bones[i] = Between(pose.bones[i], nearest, amount);
  }
}

}  // namespace astrion

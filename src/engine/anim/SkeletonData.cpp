/*
 * Looks up clips and bones by exact name, and chains the bones of a pose into one transform each.
 */
#include "engine/anim/SkeletonData.h"

#include <fmt/core.h>

#include "engine/base/Fault.h"

namespace astrion {

// The reference points into `clips`, so it lasts only while that vector is left unchanged.
const AnimClip& SkeletonData::ClipNamed(std::string_view clip) const {
  const auto found = std::ranges::find(clips, clip, &AnimClip::name);
  if (found == clips.end()) throw Fault(fmt::format("skeleton {} has no animation {}", name, clip));
  return *found;
}

int SkeletonData::BoneIndex(std::string_view bone) const {
  const auto found = std::ranges::find(bones, bone, &Bone::name);
  if (found == bones.end()) throw Fault(fmt::format("skeleton {} has no bone {}", name, bone));
  return static_cast<int>(found - bones.begin());
}

std::vector<Affine> PlaceBones(const std::vector<Bone>& bones, const Pose& pose) {
  std::vector<Affine> placed(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const BonePose& posed = pose.bones[i];
    const Affine local = Affine::From(bones[i].position + posed.shift, posed.turn, posed.scale);
    // A parent comes earlier in the list, so its transform is already complete here. The product
    // applies the bone's own transform first and the parent's after it.
    placed[i] = bones[i].parent < 0 ? local : placed[bones[i].parent] * local;
  }
  return placed;
}

}  // namespace astrion

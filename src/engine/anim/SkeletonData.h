#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/anim/AnimClip.h"
#include "engine/base/Color.h"

namespace astrion {

struct Bone {
  std::string name;
  int parent = -1;  // always an earlier bone
  Vec2 position{0, 0};
  float lag = 0;  // seconds by which it trails the clip, so that a head or a hand follows through
};

// A skeleton draws one pass of all its slots before the next, which fuses the pieces into one body.
// Silhouettes are white, and tinted as they are drawn.
enum class DrawPass : std::uint8_t { aura, silhouette, art };
inline constexpr std::array kDrawPasses{DrawPass::aura, DrawPass::silhouette, DrawPass::art};

struct SlotPicture {
  Rect bounds{};                                        // in its bone's space
  std::array<std::string, kDrawPasses.size()> sprites;  // by pass; empty where it has none
};

// How a slot bends about its root, more so the further from it.
struct Sway {
  Vec2 root{0, 0};
  float follow = 0;     // how far the tip turns to line up with the wind bone, from 0 to 1
  float swing = 0;      // degrees to either side, at the tip
  float waves = 0;      // radians by which the tip's swing trails the root's
  float rate = 1;       // swings a second
  float bob = 0;        // distance that the whole picture rises and sinks
  bool paired = false;  // the two sides of the root swing opposite ways, as wings do
};

struct SkeletonSlot {
  int bone = 0;
  int channel = 0;                    // its entry in `Pose::variants`
  std::vector<SlotPicture> pictures;  // by variant
  Color tint;
  bool fades = false;  // shown in full at a key, and gone by the next
  std::optional<Sway> sway;
};

// All that the skeletons of one character share. It is laid out in the pictures' own space, y down.
struct SkeletonData {
  std::string name;
  Affine toNode;  // from that space to the space of the skeleton's node
  Color outline = kBlack;
  std::vector<Bone> bones;
  int windBone = 0;
  std::vector<SkeletonSlot> slots;  // from back to front
  std::vector<AnimClip> clips;

  // Both fault on an unknown name.
  const AnimClip& ClipNamed(std::string_view clip) const;
  int BoneIndex(std::string_view bone) const;
};

// Where each bone stands in the pictures' space.
std::vector<Affine> PlaceBones(const std::vector<Bone>& bones, const Pose& pose);

}  // namespace astrion

#pragma once

#include <map>

#include "core/looks/Palette.h"
#include "engine/anim/SkeletonData.h"

namespace astrion::Looks {

// A place on the body that a look fills with parts.
struct RigSlot {
  std::string name;
  std::string shared;  // the name that fills this slot and its twin on the other side
  std::string kind;    // the folder its parts come from
  std::string holds;   // the slot that, when filled, keeps this hand shut
  std::string fixed;   // the part that every look has here
  int bone = 0;
  bool dim = false;
  bool trails = false;  // each part is a picture of its own, free to sway
  bool fades = false;
  bool inPortrait = false;
};

struct Build {
  std::map<std::string, Vec2> scale;   // by kind of part
  std::map<std::string, Vec2> joints;  // by bone, where it differs from the rig's
};

// The body that all fighters share: assets/fighters/rig.json.
struct Rig {
  Rig();
  static const Rig& Get();

  float unitsPerWorldUnit = 1;
  std::vector<Bone> bones;
  std::vector<RigSlot> slots;
  std::vector<std::string> variants;  // the first, "", is the plain picture
  std::map<std::string, Sway> motions;
  std::map<std::string, Build> builds;
  Palette palette;
  Vec2 portraitCentre{0, 0};  // from the head's pivot
  float portraitSide = 0;

  // These fault on an unknown name.
  int BoneIndex(std::string_view name) const;
  int SlotIndex(std::string_view name) const;
  int VariantIndex(std::string_view name) const;
};

}  // namespace astrion::Looks

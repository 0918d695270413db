/*
 * Builds the body that all fighters share from the "rig" JSON and turns names into places in its
 * lists. The constructor reads in order of need: slots look up bones and the portrait looks up
 * slots, so each list must be filled before a later step asks for it. The readers take the
 * half-built rig for those lookups. An index then stands for a name, so the order of entries in
 * the file decides the numbers.
 */
#include "core/looks/Rig.h"

#include "core/looks/LookFiles.h"
#include "engine/base/PerRun.h"

namespace astrion::Looks {
namespace {

using nlohmann::json;

// Gives the position of the first match, so a repeated name hides the later entry.
template <class Items, class Name>
int IndexOf(const Items& items, std::string_view name, Name nameOf, std::string_view what) {
  const auto found = std::ranges::find(items, name, nameOf);
  if (found == items.end()) throw Fault(fmt::format("unknown {} {}", what, name));
  return static_cast<int>(found - items.begin());
}

std::map<std::string, Vec2> ReadPairs(const json& object) {
  std::map<std::string, Vec2> pairs;
  for (const auto& [name, pair] : object.items()) pairs[name] = ToVec2(pair);
  return pairs;
}

// The parent is looked up among the bones read so far, so it must come earlier in the file or the
// lookup faults. A bone without a parent takes nothing but its name.
Bone ReadBone(const json& bone, const Rig& rig) {
  if (!bone.contains("parent")) return {.name = bone.at("name")};
  return {bone.at("name"), rig.BoneIndex(bone.at("parent").get<std::string>()), ToVec2(bone.at("at")),
          bone.value("lag", 0.f)};
}

// Left-out names fall back in a chain: `kind` takes `shared`, which takes `name`. A slot named
// "handL" with shared "hand" gets kind "hand", yet hangs on bone "handL".
RigSlot ReadSlot(const json& slot, const Rig& rig) {
  const std::string name = slot.at("name");
  const std::string shared = slot.value("shared", name);
  return {.name = name,
          .shared = shared,
          .kind = slot.value("kind", shared),
          .holds = slot.value("holds", ""),
          .fixed = slot.value("fixed", ""),
          .bone = rig.BoneIndex(slot.value("bone", name)),
          .dim = slot.value("dim", false),
          .trails = slot.value("trails", false),
          .fades = slot.value("fades", false)};
}

Sway ReadMotion(const json& motion) {
  return {.follow = motion.value("follow", 0.f),
          .swing = motion.value("swing", 0.f),
          .waves = motion.value("waves", 0.f),
          .rate = motion.at("rate"),
          .bob = motion.value("bob", 0.f),
          .paired = motion.value("paired", false)};
}

}  // namespace

Rig::Rig() {
  Blaming("the fighters' rig", [this] {
    const json& file = ReadJson("rig");
    unitsPerWorldUnit = file.at("unitsPerWorldUnit");
    for (const json& bone : file.at("bones")) bones.push_back(ReadBone(bone, *this));
    for (const json& slot : file.at("slots")) slots.push_back(ReadSlot(slot, *this));
    file.at("variants").get_to(variants);
    // Puts the plain picture at index 0, so the file's first variant becomes 1.
    variants.insert(variants.begin(), "");
    for (const auto& [name, motion] : file.at("motions").items()) motions[name] = ReadMotion(motion);
    for (const auto& [name, build] : file.at("builds").items()) {
      builds[name] = {ReadPairs(build.at("scale")), ReadPairs(FieldOf(build, "joints"))};
    }
    file.at("palette").get_to(palette.tokens);

    const json& portrait = file.at("portrait");
    portraitCentre = ToVec2(portrait.at("centre"));
    portraitSide = portrait.at("side");
    for (const json& slot : portrait.at("slots")) slots[SlotIndex(slot.get<std::string>())].inPortrait = true;
  });
}

const Rig& Rig::Get() { return PerRun<Rig>(); }

int Rig::BoneIndex(std::string_view name) const { return IndexOf(bones, name, &Bone::name, "bone"); }
int Rig::SlotIndex(std::string_view name) const { return IndexOf(slots, name, &RigSlot::name, "slot"); }
int Rig::VariantIndex(std::string_view name) const {
  return IndexOf(variants, name, std::identity{}, "variant");
}

}  // namespace astrion::Looks

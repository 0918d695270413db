#include "core/looks/PoseBook.h"

#include "core/looks/LookFiles.h"
#include "core/looks/Rig.h"

namespace astrion::Looks {
namespace {

using nlohmann::json;

constexpr float kHipsShareOfLean = 0.8f;

const std::map<std::string, std::array<std::string_view, 3>> kLimbs = {
    {"near_arm", {"near_upper_arm", "near_forearm", "near_hand"}},
    {"far_arm", {"far_upper_arm", "far_forearm", "far_hand"}},
    {"near_leg", {"near_thigh", "near_shin", "near_foot"}},
    {"far_leg", {"far_thigh", "far_shin", "far_foot"}}};

// These belong to the key that the pose is written in, or are read before and after the other fields.
constexpr std::string_view kReadElsewhere[] = {"at", "ease", "pose", "add"};

}  // namespace

// A pose as it is written: angles are measured against the body, so that moving one bone leaves the rest.
struct PoseBook::Figure : Pose {
  Figure() {
    bones.resize(Rig::Get().bones.size());
    variants.resize(Rig::Get().slots.size());
  }

  BonePose& Of(std::string_view bone) { return bones[Rig::Get().BoneIndex(bone)]; }

  void Apply(const json& fields, bool adding) {
    const Rig& rig = Rig::Get();
    const auto set = [adding](auto& value, auto given) { value = adding ? value + given : given; };
    for (const auto& [field, value] : fields.items()) {
      if (std::ranges::count(kReadElsewhere, field)) continue;
      if (kLimbs.contains(field)) {
        // Limbs count from straight down toward the front, which is against the clock.
        for (int i = 0; i < 3; ++i) set(Of(kLimbs.at(field)[i]).turn, -value.at(i).get<float>());
      } else if (field == "turn") {
        set(Of("body").turn, value.get<float>());
      } else if (field == "move") {
        set(Of("body").shift, ToVec2(value));
      } else if (field == "squash") {
        set(Of("body").scale, ToVec2(value));
      } else if (field == "shift") {
        for (const auto& [bone, shift] : value.items()) set(Of(bone).shift, ToVec2(shift));
      } else if (field == "show") {
        for (const auto& [slot, variant] : value.items()) {
          variants[rig.SlotIndex(slot)] =
              static_cast<std::uint8_t>(rig.VariantIndex(variant.get<std::string>()));
        }
      } else {
        BonePose& bone = Of(field);
        set(bone.turn, value.get<float>());
      }
    }
  }

  // The same pose with each angle measured against its parent's.
  Pose Jointed() {
    const std::vector<Bone>& rig = Rig::Get().bones;
    Of("hips").turn += Of("torso").turn * kHipsShareOfLean;
    // Children first, while their parents' angles are still the written ones. A weapon's is its hand's
    // already.
    for (std::size_t i = rig.size(); i-- > 0;) {
      if (rig[i].parent > 0 && !rig[i].name.ends_with("weapon")) bones[i].turn -= bones[rig[i].parent].turn;
    }
    return *this;
  }
};

PoseBook::PoseBook(const std::string& stance) {
  Add(ReadJson("poses"));
  poses["stance"] = Named(poses, stance, "stance");
}

void PoseBook::Add(const json& named) {
  for (const auto& [name, pose] : named.items()) poses[name] = &pose;
}

Pose PoseBook::Read(const json& written) const { return Sketch(written, 0).Jointed(); }

PoseBook::Figure PoseBook::Sketch(const json& written, std::size_t depth) const {
  Figure figure;
  if (written.contains("pose")) {
    const std::string base = written.at("pose");
    if (depth > poses.size()) throw Fault(fmt::format("pose {} is built on itself", base));
    figure = Sketch(*Named(poses, base, "pose"), depth + 1);
  }
  figure.Apply(written, false);
  figure.Apply(FieldOf(written, "add"), true);
  return figure;
}

}  // namespace astrion::Looks

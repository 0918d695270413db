/*
 * Turns a look's JSON record into the bones and drawn pieces of a costume. A Tailor merges three
 * sources: the rig for the slots and default bones, the named build for joints and proportions,
 * and the look for parts, colours and its own scale. Costume takes the finished results from it
 * and resolves the colours last, so a missing one comes to light while loading.
 */
#include "core/looks/Costume.h"

#include <sstream>

#include "core/looks/LookFiles.h"
#include "core/looks/Rig.h"

namespace astrion::Looks {
namespace {

using nlohmann::json;
using Entries = std::vector<std::string>;

// Fits the kit's parts and the rig's bones to one look.
class Tailor {
 public:
  explicit Tailor(const json& file) : file(file), build(Named(rig.builds, file.at("build"), "build")) {
    // The look's colours lie over the rig's, which stay in force where the look names none.
    for (const auto& [name, token] : file.at("palette").items()) palette.tokens[name] = token;
    for (const char* field : {"parts", "scale"}) {
      for (const auto& [name, value] : FieldOf(file, field).items()) RequireSlot(name);
    }
  }

  Color Glow() const { return palette.Resolve("glow"); }

  std::vector<Bone> Bones() const {
    std::vector<Bone> bones = rig.bones;
    for (Bone& bone : bones) {
      if (build.joints.contains(bone.name)) bone.position = build.joints.at(bone.name);
      // A joint moves with the stretch of the part that it hangs from.
      const auto holder = std::ranges::find_if(rig.slots, [&](const RigSlot& slot) {
        // Finds the slot on the parent bone that bears that bone's own name; a stretch of {1, 1.2}
        // moves a joint at y 10 to 12.
        return slot.bone == bone.parent && slot.name == bones[slot.bone].name;
      });
      if (holder != rig.slots.end()) bone.position *= ScaleOf(holder->kind);
    }
    return bones;
  }

  std::vector<Piece> Pieces() const {
    std::vector<Piece> pieces;
    for (const RigSlot& slot : rig.slots) {
      const Entries entries = EntriesOf(slot);
      if (slot.trails) {
        // Entries of a trailing slot become pieces of their own; other slots stack theirs as
        // layers of one piece.
        for (const std::string& entry : entries) pieces.push_back(Cut(slot, {entry}));
      } else if (!entries.empty()) {
        pieces.push_back(Cut(slot, entries));
      }
    }
    return pieces;
  }

 private:
  void RequireSlot(const std::string& name) const {
    if (std::ranges::find(rig.slots, name, &RigSlot::shared) == rig.slots.end()) rig.SlotIndex(name);
  }

  Vec2 ScaleOf(const std::string& kind) const {
    const json& own = FieldOf(file, "scale");
    const Vec2 scale = build.scale.contains(kind) ? build.scale.at(kind) : Vec2{1, 1};
    // The look's scale multiplies the build's: 1.2 and 0.5 give 0.6.
    return own.contains(kind) ? scale * ToVec2(own.at(kind)) : scale;
  }

  Entries EntriesOf(const RigSlot& slot) const {
    if (!slot.fixed.empty()) return {slot.fixed};
    const json& parts = file.at("parts");
    // The slot's own name wins over the shared one; the two are not merged.
    const std::string& name = parts.contains(slot.name) ? slot.name : slot.shared;
    if (!parts.contains(name)) return {};
    return parts.at(name).is_string() ? Entries{parts.at(name).get<std::string>()}
                                      : parts.at(name).get<Entries>();
  }

  Piece Cut(const RigSlot& slot, const Entries& entries) const {
    // A slot whose held slot is filled keeps its plain drawing and gets no variants.
    const bool armed = !slot.holds.empty() && !EntriesOf(rig.slots[rig.SlotIndex(slot.holds)]).empty();
    Drawing plain;
    for (const std::string& entry : entries) plain.layers.push_back(PlainLayer(slot, entry));

    Piece piece{rig.SlotIndex(slot.name), {{0, plain}}};
    for (int variant = 1; variant < std::ssize(rig.variants) && !armed; ++variant) {
      for (std::size_t i = 0; i < entries.size(); ++i) {
        const Part* part = Part::Find(PartName(slot, entries[i]) + "." + rig.variants[variant]);
        // The plain drawing is copied at the first part found, and later finds change that same
        // copy. If only the second of two entries has a part for variant 2, the first layer stays
        // plain; a variant with no parts gets no drawing.
        if (part) piece.drawings.try_emplace(variant, plain).first->second.layers[i].part = part;
      }
    }
    return piece;
  }

  static std::string PartName(const RigSlot& slot, const std::string& entry) {
    return slot.kind + "/" + entry.substr(0, entry.find(' '));
  }

  // An entry is a part's name, then any number of "colour=token".
  Layer PlainLayer(const RigSlot& slot, const std::string& entry) const {
    const std::string name = PartName(slot, entry);
    // Slots named far_ prefer a part's .far drawing and fall back to the common one.
    Layer layer{slot.name.starts_with("far_") ? Part::Find(name + ".far") : nullptr, palette,
                ScaleOf(slot.kind)};
    if (!layer.part) layer.part = Part::Find(name);
    if (!layer.part) throw Fault("unknown part " + name);

    std::istringstream words(entry);
    std::string word;
    for (words >> word; words >> word;) {
      const std::size_t equals = word.find('=');
      if (equals == word.npos) throw Fault(fmt::format("{} in \"{}\" is not colour=token", word, entry));
      // Resolved against the look's palette, not the layer's, so the pairs do not affect one
      // another: "a=b b=a" swaps the two colours.
      layer.palette.tokens[word.substr(0, equals)] = ToHex(palette.Resolve(word.substr(equals + 1)));
    }
    return layer;
  }

  // Must be declared before build and palette, whose initialisers read it.
  const Rig& rig = Rig::Get();
  const json& file;
  const Build& build;
  Palette palette = rig.palette;
};

// A colour that a part asks for and the look lacks must not wait to be found until it is drawn.
void CheckColours(const Piece& piece) {
  for (const auto& [variant, drawing] : piece.drawings) {
    for (const Layer& layer : drawing.layers) {
      for (const std::string& token : layer.part->tokens) layer.palette.Resolve(token);
    }
  }
}

}  // namespace

Rect Drawing::Bounds() const {
  // Needs at least one layer, which holds for pieces because an empty entry list makes none.
  Rect all = layers.front().Bounds();
  for (const Layer& layer : layers)
    all = {Min(all.min, layer.Bounds().min), Max(all.max, layer.Bounds().max)};
  // A squeezed part's outline stays as thick, and so reaches a little past its squeezed bounds.
  constexpr float kMargin = 1;
  // Rounded outwards, then widened by the margin: a span from 2.3 to 7.2 becomes 1 to 9.
  return {{std::floor(all.min.x) - kMargin, std::floor(all.min.y) - kMargin},
          {std::ceil(all.max.x) + kMargin, std::ceil(all.max.y) + kMargin}};
}

Costume::Costume(const std::string& name, const json& file) {
  Blaming("look " + name, [&] {
    const Tailor tailor(file);
    moves = file.at("moves");
    stance = file.at("stance");
    glow = tailor.Glow();
    size = file.value("size", size);
    if (file.contains("portrait")) {
      portraitShift = ToVec2(file.at("portrait"));
      portraitZoom = file.at("portrait").at(2);
    }
    bones = tailor.Bones();
    pieces = tailor.Pieces();
    std::ranges::for_each(pieces, CheckColours);
  });
}

}  // namespace astrion::Looks

/*
 * Turns a look's name into the skeleton data, sprites and scene nodes that show it. `Get`
 * assembles a look from its costume and clips, but only writes sprite paths into the slots; when
 * such a sprite is needed, `DrawPiece` takes the path apart, finds the same costume again and
 * draws the SVG. Costumes and finished looks both live in the per-run `Wardrobe`, whose maps keep
 * their entries in place, so references and pointers into them last.
 */
#include "core/looks/Looks.h"

#include <sstream>

#include "core/looks/LookFiles.h"
#include "core/looks/MoveSet.h"
#include "core/looks/Portrait.h"
#include "core/looks/Rig.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Node.h"

namespace astrion::Looks {
namespace {

constexpr Color kFarLimbTint = Rgb(0xd6d2ec);
constexpr float kGhostAlpha = 0.4f;
constexpr char kPortraitPrefix[] = "portraits/";
constexpr char kPiecePrefix[] = "puppets/";

const Costume& CostumeOf(const std::string& name);

// A piece's sprite is "puppets/<look> <piece> <variant> <pass>", drawn only when it is first shown.
std::string PiecePath(const std::string& name, std::size_t piece, int variant, DrawPass pass) {
  // The fields are split at spaces when the path is read back, so a look's name must not contain
  // any.
  return fmt::format("{}{} {} {} {}", kPiecePrefix, name, piece, variant, static_cast<int>(pass));
}

// The path arrives without its prefix: "Tavrin 3 0 2" draws piece 3 in its plain variant, third
// pass. The numbers index the costume directly, and `at` throws if they do not fit it.
std::string DrawPiece(std::string_view path) {
  std::string name;
  int piece = 0, variant = 0, pass = 0;
  std::istringstream(std::string(path)) >> name >> piece >> variant >> pass;
  const Drawing& drawing = CostumeOf(name).pieces.at(piece).drawings.at(variant);
  PartSheet sheet(drawing.Bounds(), kWhite);
  for (const Layer& layer : drawing.layers) sheet.Add(layer, kDrawPasses.at(pass));
  return sheet.Document();
}

struct Wardrobe {
  // Runs on the first use of the wardrobe in a run, and so before any look could hand out a
  // piece's path.
  Wardrobe() { Sprite::Provide(kPiecePrefix, DrawPiece); }

  std::map<std::string, Costume> costumes;
  std::map<std::string, FighterLook> looks;
};

const Costume& CostumeOf(const std::string& name) {
  // The costume is built only when the name is new. `ReadJson` is called every time, but it
  // answers from its own map after the first.
  return PerRun<Wardrobe>().costumes.try_emplace(name, name, ReadJson("looks/" + name)).first->second;
}

SlotPicture PictureOf(const std::string& name, std::size_t piece, int variant, const Drawing& drawing) {
  SlotPicture picture{drawing.Bounds()};
  for (const DrawPass pass : kDrawPasses) {
    // A pass that no layer has gets no sprite, which saves drawing an empty picture.
    if (std::ranges::any_of(drawing.layers, [pass](const Layer& layer) { return layer.part->Has(pass); })) {
      picture.sprites[static_cast<int>(pass)] = PiecePath(name, piece, variant, pass);
    }
  }
  return picture;
}

SkeletonSlot SlotOf(const std::string& name, std::size_t index, const Piece& piece) {
  const Rig& rig = Rig::Get();
  const RigSlot& place = rig.slots[piece.slot];
  const Drawing& plain = piece.drawings.at(0);
  // Every variant starts with the plain picture, so one that the piece does not draw differently
  // still shows something. The loop below then replaces those that have a drawing.
  SkeletonSlot slot{.bone = place.bone,
                    .channel = piece.slot,
                    .pictures = std::vector(rig.variants.size(), PictureOf(name, index, 0, plain)),
                    .tint = place.dim ? kFarLimbTint : kWhite,
                    .fades = place.fades};
  for (const auto& [variant, drawing] : piece.drawings)
    slot.pictures[variant] = PictureOf(name, index, variant, drawing);

  const Layer& layer = plain.layers.front();
  if (place.trails) slot.sway = layer.part->sway;
  // The root is measured in the part's own units, so it must be stretched along with the layer.
  if (slot.sway) slot.sway->root *= layer.scale;
  return slot;
}

FighterLook Assemble(const std::string& name) {
  const Rig& rig = Rig::Get();
  const Costume& costume = CostumeOf(name);
  // Parts are drawn facing right with y down; a half turn has them face left with y up.
  SkeletonData skeleton{.name = name,
                        .toNode = Affine::From({}, 0, Vec2(-costume.size / rig.unitsPerWorldUnit)),
                        .outline = kInk,
                        .bones = costume.bones,
                        .windBone = rig.BoneIndex("wind")};
  // The index ends up in the sprite paths, so it has to be the piece's place in `costume.pieces`.
  for (std::size_t i = 0; i < costume.pieces.size(); ++i)
    skeleton.slots.push_back(SlotOf(name, i, costume.pieces[i]));
  skeleton.clips = Blaming("look " + name, [&] { return LoadMoves(costume.moves, name, costume.stance); });
  return {std::move(skeleton), costume.glow};
}

}  // namespace

void ProvidePortraits() {
  Sprite::Provide(kPortraitPrefix,
                  [](std::string_view name) { return DrawPortrait(CostumeOf(std::string(name))); });
}

std::vector<std::string> Names() { return Assets::List("fighters/looks"); }

const FighterLook& Get(const std::string& name) {
  auto& looks = PerRun<Wardrobe>().looks;
  // `Assemble` finishes before anything is stored, so a look that faults leaves no half-built
  // entry behind.
  if (!looks.contains(name)) looks.emplace(name, Assemble(name));
  return looks.at(name);
}

Sprite Portrait(const std::string& name) { return Sprite::Load(kPortraitPrefix + name); }

Skeleton& AddPuppet(Node& node, const std::string& name, float height) {
  Skeleton& skeleton = node.Add<Skeleton>();
  // For a menu, 300 units give 300 / 3 = 100. It is set even for an empty name, so a look given
  // later has the right size.
  skeleton.magnify = height / kHeight;
  if (!name.empty()) {
    // The skeleton gets a pointer into the wardrobe, not a look of its own.
    skeleton.SetData(&Get(name).skeleton);
    skeleton.Play("idle", true);
  }
  return skeleton;
}

Skeleton& AddPuppetWithTrail(Node& node, const std::string& name) {
  // The right side is evaluated first, so a broken look faults before the trail is added. Unlike
  // `AddPuppet`, this needs a name, since the glow comes from the look.
  node.Add<GhostTrail>().color = Get(name).glow.WithAlpha(kGhostAlpha);
  return AddPuppet(node, name);
}

}  // namespace astrion::Looks

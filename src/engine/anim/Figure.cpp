#include "engine/anim/Figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/gfx/Painter.h"

namespace astrion {
namespace {

// Keeps parts sharp while they are turned. A camera that closes in has them made again at its own size.
constexpr float kDetail = 1.15f;
constexpr float kSharpestBend = 75;
constexpr float kPairedHinge = 20;  // within this of the root, one wing's swing passes over into the other's

// A swaying picture is laid on a grid just fine enough that no point of it strays more than this many pixels
// from its true place. Each triangle costs the driver more than its pixels do, so a part shown small, or one
// that sways gently, takes few.
constexpr float kStray = 1.5f;
// A flat figure is a faint ghost of one colour, where only its edge can show a stray.
constexpr float kFlatStray = 4;
constexpr int kMostCells = 8;

constexpr int kMostCorners = (kMostCells + 1) * (kMostCells + 1);
using GridIndices = std::array<int, kMostCells * kMostCells * 6>;
constexpr auto kGridIndices = [] {
  std::array<GridIndices, kMostCells + 1> all{};
  for (int cells = 1; cells <= kMostCells; ++cells) {
    auto next = all[cells].begin();
    for (int cell = 0; cell < cells * cells; ++cell) {
      for (const int step : {0, 1, cells + 1, 1, cells + 2, cells + 1}) *next++ = cell + cell / cells + step;
    }
  }
  return all;
}();

}  // namespace

Figure::Figure(const SkeletonData& data, Pose pose, const Affine& toNode, double swayTime)
    : data(&data),
      pose(std::move(pose)),
      bones(PlaceBones(data.bones, this->pose)),
      toNode(toNode),
      swayTime(swayTime) {}

void Figure::Draw(Painter& painter, Color color, Form form, const Affine& within) const {
  const Affine placed = within * toNode;
  for (const DrawPass pass : kDrawPasses) {
    const bool silhouette = pass == DrawPass::silhouette;
    if (form == Form::flat && !silhouette) continue;
    for (const SkeletonSlot& slot : data->slots) {
      const Color tint = form == Form::flat ? kWhite : silhouette ? data->outline : slot.tint;
      DrawSlot(painter, slot, pass, color * tint, {silhouette ? Form::normal : form, form}, placed);
    }
  }
}

void Figure::DrawSlot(Painter& painter, const SkeletonSlot& slot, DrawPass pass, Color color, Forms forms,
                      const Affine& within) const {
  const Form form = forms.picture;
  const auto spriteOf = [pass](const SlotPicture& picture) -> auto& {
    return picture.sprites[static_cast<int>(pass)];
  };
  if (painter.IsRehearsing()) {
    for (const SlotPicture& variant : slot.pictures) {
      if (!spriteOf(variant).empty()) Rasterised(painter, spriteOf(variant), form);
    }
  }

  const SlotPicture& picture = slot.pictures[pose.variants[slot.channel]];
  if (spriteOf(picture).empty()) return;
  const Region& region = Rasterised(painter, spriteOf(picture), form);
  const Affine bone = within * bones[slot.bone];
  if (slot.fades) color.a *= 1 - pose.keyAge * pose.keyAge;
  // The pictures' space has y down, so their top comes first.
  if (!slot.sway) return painter.Quad(region, picture.bounds, {color}, bone, {{0, 1}, {1, 0}});

  const Vec2 shown = (painter.Where().toScreen * bone).Bounds(picture.bounds).Size();
  const int cells = GridCells(*slot.sway, std::max(shown.x, shown.y), forms.figure);
  const int corners = cells + 1;
  std::array<Vertex, kMostCorners> grid;
  for (int i = 0; i < corners * corners; ++i) {
    const Vec2 share = Vec2(i % corners, i / corners) / static_cast<float>(cells);
    const Vec2 point = Swayed(slot, picture.bounds, picture.bounds.min + picture.bounds.Size() * share);
    grid[i] = {bone * point, {share.x, 1 - share.y}, color};
  }
  painter.Triangles(region, std::span(grid).first(corners * corners),
                    std::span(kGridIndices[cells]).first(cells * cells * 6));
}

// A straight edge across a cell h wide misses a curve by about h * h / 8 times the curve's second derivative.
// Along the part, a point moves by its distance times its angle; the swing bends that most at the tip, and
// the turn towards the wind most near the root.
int Figure::GridCells(const Sway& sway, float pixels, Form form) {
  const float stray = form == Form::flat ? kFlatStray : kStray;
  const float swing = sway.swing * kDegToRad, turn = sway.follow * kSharpestBend * kDegToRad;
  const float bending = swing * (2 * sway.waves + sway.waves * sway.waves) + turn;
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(pixels * bending / (8 * stray)))), 1, kMostCells);
}

const Region& Figure::Rasterised(Painter& painter, const std::string& sprite, Form form) const {
  return painter.Picture(Sprite::Load(sprite), Length(toNode.x) * kDetail, form);
}

// Each ring about the root turns by its own angle: a twist, which can never fold the picture over itself.
Vec2 Figure::Swayed(const SkeletonSlot& slot, const Rect& bounds, Vec2 point) const {
  const Sway& sway = *slot.sway;
  const Vec2 furthest = Max(bounds.max - sway.root, sway.root - bounds.min);
  const Vec2 arm = point - sway.root;
  const float along = Length(arm) / std::max(furthest.x, furthest.y);

  const Vec2 facing = bones[slot.bone].x, wind = bones[data->windBone].x;
  const float toWind = AngleOf({Dot(facing, wind), facing.x * wind.y - facing.y * wind.x});
  const float bend = std::clamp(toWind * sway.follow, -kSharpestBend, kSharpestBend) * std::sqrt(along);
  const float phase = static_cast<float>(std::fmod(swayTime * sway.rate, 1)) * 2 * kPi;
  float swing = sway.swing * along * std::sin(phase - along * sway.waves);
  if (sway.paired) swing *= std::clamp(-arm.x / kPairedHinge, -1.f, 1.f);
  return Affine::From(sway.root + Vec2{0, sway.bob * std::sin(phase)}, bend + swing) * arm;
}

}  // namespace astrion

/*
 * Builds hero figures, and the stand, light and sparks around them. `HeroFigure` hangs a mirrored
 * puppet from a waist node and adds a component that refits its size whenever the skeleton's data
 * changes. The figure therefore starts without a hero, and the fit follows once one has been
 * loaded. `Pedestal` and `AddShadow` only choose where that figure goes and how it looks.
 */
#include "templates/kit/Pedestal.h"

#include "core/looks/Looks.h"
#include "engine/gfx/Particles.h"

namespace astrion::kit {
namespace {

// How far above the waist a figure may reach, as a share of its nominal height.
constexpr float kHeadroom = 0.67f;

// The top of the art in the idle pose, in world units above the waist.
float Reach(const SkeletonData& data) {
  const Playhead idle{.clip = &data.ClipNamed("idle")};
  const std::vector<Affine> bones = PlaceBones(data.bones, idle.Sample(data.bones));
  // Starting from 0, the waist, means that parts below it cannot make the reach negative.
  float top = 0;
  for (const SkeletonSlot& slot : data.slots) {
    const SlotPicture& picture = slot.pictures.front();
    if (picture.sprites[static_cast<int>(DrawPass::silhouette)].empty()) continue;
    const Rect& box = picture.bounds;
    const Vec2 middle = (box.min + box.max) / 2.f;
    for (const Vec2& edge : {Vec2{middle.x, box.min.y}, Vec2{box.max.x, middle.y}})
      top = std::max(top, (data.toNode * bones[slot.bone] * edge).y);
  }
  return top;
}

// Shrinks whoever's crown, halo or spear would rise out of the room that the layout gave the figure.
struct FitUnderHeadroom : Component {
  // Keeps the size set by the layout, so each new hero is scaled from it and not from the previous
  // hero's shrunken size.
  explicit FitUnderHeadroom(Skeleton& figure) : figure(figure), fullSize(figure.magnify) {}

  void LateUpdate() override {
    // Sampling the pose is needed only when the data is replaced, so the pointer is compared
    // first.
    if (figure.Data() == fitted) return;
    fitted = figure.Data();
    // A reach of 0.8 of the nominal height gives 0.67 / 0.8, about 0.84 of full size. A figure
    // that already fits keeps its size, as the factor is capped at 1.
    if (fitted) figure.magnify = fullSize * std::min(1.f, kHeadroom * Looks::kHeight / Reach(*fitted));
  }

  Skeleton& figure;
  float fullSize;
  const SkeletonData* fitted = nullptr;
};

}  // namespace

Skeleton& HeroFigure(Node& parent, Place place) {
  Node& waist = Group(parent, {place.x, place.y + place.h * 0.48f, 0, 0, place.anchor});
  waist.scale.x = -1;
  Skeleton& figure = Looks::AddPuppet(waist, {}, place.h);
  figure.unscaledTime = true;
  waist.Add<FitUnderHeadroom>(figure);
  return figure;
}

HeroStand Pedestal(Node& parent, Place place, std::string_view sprite) {
  // With no width given, a hero 600 tall gets a pedestal 420 across.
  const float height = place.h, width = place.w > 0 ? place.w : height * 0.7f;
  Node& stand = Group(parent, {place.x, place.y, 0, 0, place.anchor});
  Picture(stand, sprite, {.y = -width * 0.235f, .w = width});

  Node& light = Group(stand, {});
  Glow(light, kWhite.WithAlpha(0.4f), {0, height * 0.5f, height * 1.2f, height * 1.3f});
  Picture(light, "ui/beam", {.y = width * 0.42f, .w = width}).color = kEnergy.WithAlpha(0.8f);
  Sparkles(light, {0, height * 0.3f, width * 1.1f, height * 0.5f});
  // The figure is added after the light, so the beam and sparks stay behind it. Its waist ends up
  // 0.07 + 0.48 = 0.55 of its height above the pedestal's top.
  return {stand, HeroFigure(stand, {.y = height * 0.07f, .h = height}), light};
}

void AddShadow(Node& parent, int idHero, float height, Color color) {
  Skeleton& shadow = HeroFigure(parent, {.y = -height * 0.42f, .h = height});
  shadow.form = Form::flat;
  shadow.color = color;
  ShowHero(shadow, idHero);
}

void Sparkles(Node& parent, Place place, float perSecond) {
  Group(parent, place)
      .Add<Particles>(ParticleSettings{.sprite = Sprite::Load("ui/sparkle"),
                                       .rate = perSecond,
                                       .lifetime = {1, 2},
                                       .area = {place.w, place.h},
                                       .gravity = {0, 40},
                                       .size = {22, 48},
                                       .fadeIn = 0.3f,
                                       .unscaled = true});
}

}  // namespace astrion::kit

/*
 * Builds the node that holds a fighter's auras, shields and shield box, and records them in a
 * `HeroFxs`. Look functions return layer lists, and `AddAura` and `AddShield` turn those into
 * flares split between a back node and a `front` child, so that the fighter stands inside the
 * effect. Everything starts off: the aura and shield nodes are inactive and the box is disabled,
 * and nothing here turns them on.
 */
#include "battle/fighter/HeroFxs.h"
#include "battle/skills/Flare.h"
#include "engine/scene/Node.h"
#include "templates/effects/EffectParts.h"
#include "templates/effects/Effects.h"
#include "templates/effects/Motifs.h"

namespace astrion {
namespace {

using namespace motif;

// Relative to the effects node's middle. Rising layers, ground rings and the flat rune circle all
// stand on this height, so they move together when it changes.
constexpr float kFeet = -1.55f;
// Sizes the bubble and the lattice, and at 0.8 of it the shield's box as well: 3.28 square against
// a drawn 4.1. Changing it for looks also changes what the shield covers.
constexpr Vec2 kBubble{4.1f, 4.1f};
// A fighter faces -x.
constexpr float kShieldFront = -1.85f;

// Most of an aura stands behind the fighter; the little in front puts the fighter inside it.
struct Aura {
  // `behind` goes on the aura's own node, `before` on its `front` child, which is drawn at
  // `kShieldOrder`.
  FlareLayers behind, before;
};

// The layer's copies, climbing from the feet. Its x is then up.
FlareLayer Rising(FlareLayer layer, float seconds, float width, float height) {
  // Added to the caller's y, so `at` counts from the feet: 1.6 becomes 0.05. It is not affected by
  // the turn below, which is why height is still y here but x in `travel` and `scatter`.
  layer.at.y += kFeet;
  layer.turn = 90;
  // Half the width, since copies spread to both sides of the middle line: a width of 3.2 gives 1.6
  // each way.
  layer.scatter = {0.2f, width / 2};
  layer.period = seconds;
  layer.travel = {height, 0};
  // Copies start and end at nothing, so the loop has no visible jump.
  layer.grow = kComesAndGoes;
  return layer;
}

FlareLayer Kindling() { return Ripple({7, 7}, 0.3f, Shade::pale); }

// Four times as wide as high, the ring looks like a circle lying on the ground. It fades in from
// zero and out to zero while it spreads, which hides the moment when a copy starts again at 0.3 of
// its size.
FlareLayer GroundRings() {
  return {.shape = "ring",
          .size = {5.2f, 1.3f},
          .shade = Shade::pale,
          .at = {0, kFeet},
          .count = 2,
          .period = 0.55f,
          .grow = {0.3f, 0.7f, 1, 0.35f},
          .alpha = {0, 1, 0}};
}

Aura Blaze() {
  return {
      {Halo({6, 7}, {0, 0.4f}),
       Kindling(),
       GroundRings(),
       Rising({.shape = "flame", .size = {1.5f, 0.8f}, .at = {0, 1.6f}, .count = 7}, 0.5f, 3.2f, 3.8f),
       {.shape = "blaze",
        .size = {5.6f, 4.3f},
        .at = {0, 0.85f},
        .turn = 90,
        .throb = 0.035f,
        .flicker = true}},
      {Rising({.shape = "streak", .size = {1.2f, 0.12f}, .shade = Shade::white, .count = 5}, 0.35f, 3, 4)}};
}

// The six spinning jolts are tilted by 90 degrees, across their radius, and stand at 1.85, so they
// run along the rim of the bubble, whose radius is 1.95. The five at 2.1 are not tilted and strike
// outward from it.
Aura Storm() {
  return {{Halo(7),
           Kindling(),
           {.shape = "streak",
            .size = {1.7f, 0.26f},
            .shade = Shade::glow,
            .count = 14,
            .jitter = 180,
            .out = {1.6f, 0},
            .tilt = 180,
            .period = 0.3f,
            .travel = {1.7f, 0},
            .grow = kComesAndGoes},
           {.shape = "jolt",
            .size = {2.3f, 1},
            .count = 5,
            .fan = 360,
            .jitter = 30,
            .out = {2.1f, 0},
            .period = 0.14f,
            .flicker = true},
           {.shape = "bubble", .size = {3.9f, 3.9f}, .shade = Shade::glow, .throb = 0.03f},
           {.shape = "jolt",
            .size = {2.4f, 0.8f},
            .count = 6,
            .fan = 360,
            .spin = 200,
            .out = {1.85f, 0},
            .tilt = 90,
            .flicker = true}},
          {{.shape = "jolt",
            .size = {1.5f, 0.55f},
            .count = 2,
            .jitter = 180,
            .out = {0.9f, 0},
            .tilt = 70,
            .period = 0.12f}}};
}

// The floor circle is flattened with `squash` and not with `size`, because it spins: the runes
// turn as a full circle and are then pressed to 4.6 by about 1.2, so the ellipse itself stays
// level. The disc, hoop, upright runes and circling flashes share the middle {0, 0.4} and must be
// moved together.
Aura Sigil() {
  return {
      {Halo({6, 7}, {0, 0.3f}),
       Kindling(),
       {.shape = "runes",
        .size = {4.6f, 4.6f},
        .shade = Shade::pale,
        .at = {0, kFeet},
        .squash = {1, 0.26f},
        .spin = 120},
       Rising({.shape = "dart", .size = {3, 0.55f}, .at = {0, 0.8f}, .count = 10}, 0.55f, 3.8f, 4),
       {.shape = "disc", .size = {3.7f, 3.7f}, .shade = Shade::deep, .at = {0, 0.4f}, .alpha = {0.55f}},
       {.shape = "hoop", .size = {4.3f, 4.3f}, .at = {0, 0.4f}, .throb = 0.015f},
       {.shape = "runes", .size = {3.4f, 3.4f}, .shade = Shade::pale, .at = {0, 0.4f}, .spin = -70},
       {.shape = "flash",
        .size = {1.2f, 1.2f},
        .at = {0, 0.4f},
        .count = 4,
        .fan = 360,
        .spin = 110,
        .out = {1.85f, 0}}},
      {Rising({.shape = "sparkle", .size = {0.6f, 0.6f}, .shade = Shade::white, .count = 6}, 0.8f, 3.4f, 4)}};
}

Flare& AddFlare(Node& node, const FlareLayers& layers, Color glow) {
  Flare& flare = node.Add<Flare>(layers);
  flare.glow = glow;
  return flare;
}

// Switched off before the caller adds anything, so the effect is put together on an inactive node
// and does not show when the fighter first appears.
Node& AddHidden(Node& parent, std::string name) {
  Node& child = parent.AddChild(std::move(name));
  child.SetActive(false);
  return child;
}

// `Add` returns the new component, and its `node` is the child just made, so the caller gets the
// child and not `parent`. The order puts it above fighters and held charges but below hit sparks.
Node& AddFront(Node& parent) { return parent.AddChild("front").Add<DrawOrder>(kShieldOrder).node; }

Node& AddAura(Node& parent, const Aura& aura, Color glow) {
  Node& root = AddHidden(parent, "aura");
  AddFlare(root, aura.behind, glow);
  AddFlare(AddFront(root), aura.before, glow);
  return root;
}

// Every shape of a shield looks the same upside down, as `SetupShield::Flip` may show it.
struct ShieldLook {
  // The lists match the members of `SetupShield` with the same names. `shieldChild` is the one
  // drawn in front of the fighter.
  FlareLayers shield, shieldChild, circle;
};

ShieldLook Raised() {
  // The deep bubble is 4.305 wide behind one of 4.1, which leaves a dark rim of about 0.1. Both
  // have the same throb, so the rim keeps its width.
  return {{{.shape = "bubble", .size = kBubble * 1.05f, .shade = Shade::deep, .throb = 0.008f},
           {.shape = "bubble", .size = kBubble, .shade = Shade::glow, .throb = 0.008f}},
          {{.shape = "lattice", .size = kBubble, .shade = Shade::pale, .spin = 14},
           {.shape = "shock", .size = kBubble * 0.98f, .shade = Shade::white, .spin = 240, .alpha = {0.8f}}},
          {{.shape = "hoop", .size = {1.2f, 3.3f}, .at = {kShieldFront, 0}}, Seal(2.5f, kShieldFront, 120)}};
}

ShieldLook Struck() {
  // Shared by the bubble and the lattice, which are drawn by separate flares behind and in front
  // of the fighter; the same timing and growth keep them together as they swell to 1.14 and fade.
  const auto flashing = [](std::string_view shape) {
    return FlareLayer{.shape = shape,
                      .size = kBubble,
                      .shade = Shade::white,
                      .period = 0.35f,
                      .once = true,
                      .grow = {1, 1.14f, 1.05f},
                      .alpha = {1, 1, 0}};
  };
  // Every layer runs once, the longest for 0.35 seconds. At the front, the hoop moves toward -x,
  // and the sparkles are turned by 180 so that their fan of 200 degrees opens that way too, toward
  // the attacker.
  return {{flashing("bubble")},
          {flashing("lattice")},
          {{.shape = "hoop",
            .size = {1.8f, 5},
            .at = {kShieldFront, 0},
            .period = 0.3f,
            .once = true,
            .travel = {-0.6f, 0},
            .grow = {0.6f, 0.9f, 1.1f},
            .alpha = kFadesLate},
           {.shape = "flash",
            .size = {2.6f, 4.2f},
            .at = {kShieldFront, 0},
            .period = 0.22f,
            .once = true,
            .grow = {0.6f, 1, 0}},
           {.shape = "sparkle",
            .size = {0.8f, 0.8f},
            .shade = Shade::pale,
            .at = {kShieldFront, 0},
            .count = 7,
            .turn = 180,
            .fan = 200,
            .jitter = 12,
            .period = 0.35f,
            .once = true,
            .travel = {2.6f, 0},
            .grow = kComesAndGoes}}};
}

SetupShield& AddShield(Node& parent, const ShieldLook& look, Color glow) {
  Node& root = AddHidden(parent, "shield");
  // Only its lattice is in front, since an attacker stands well inside it.
  root.Add<DrawOrder>(kSkillOrder);
  auto& setup = root.Add<SetupShield>();
  setup.shield = AddFlare(root, look.shield, glow);
  // The child's own draw order takes the lattice out of the root's `kSkillOrder`, while the bubble
  // and circle stay behind the fighters.
  setup.shieldChild = AddFlare(AddFront(root), look.shieldChild, glow);
  setup.circle = AddFlare(root, look.circle, glow);
  return setup;
}

}  // namespace

HeroFxs& Effects::AddHeroFxs(Node& fighter, Node& parentAnim, Color glow) {
  Node& root = parentAnim.AddChild("effects");
  // The back layers of an aura have no draw order of their own, so coming before the other
  // children of `parentAnim` is what puts them behind the fighter.
  root.SetAsFirstSibling();

  auto& fxs = root.Add<HeroFxs>();
  fxs.glow = glow;
  // The position is the index: 0 is the blaze, 1 the storm, 2 the sigil. Below, 0 is the raised
  // shield and 1 the struck one. Reordering either list changes which effect an index shows.
  fxs.objPower = {AddAura(root, Blaze(), glow), AddAura(root, Storm(), glow), AddAura(root, Sigil(), glow)};
  fxs.objDefence = {AddShield(root, Raised(), glow), AddShield(root, Struck(), glow)};
  fxs.box = root.Add<Box>(kBubble * 0.8f);
  fxs.box->body = fighter;
  // Off from the start, as the shield itself is hidden; an enabled box would act with no shield in
  // sight.
  fxs.box->SetEnabled(false);
  // Added to the fighter and not to `root`, so it does not lean with `parentAnim`.
  AddWallImpact(fighter, glow);
  return fxs;
}

}  // namespace astrion

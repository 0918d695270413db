#include "battle/fighter/HeroControl.h"
#include "battle/skills/Flare.h"
#include "templates/effects/EffectParts.h"
#include "templates/effects/Motifs.h"

namespace astrion {
namespace {

// From a fighter's waist to what it strikes.
constexpr float kToWall = 1.2f;

// A splash along the wall, with +x pointing away from it.
FlareLayers Splash() {
  FlareLayer inner = motif::Ripple({1.1f, 4.4f}, 0.3f, Shade::pale);
  inner.travel = {0.9f, 0};
  return {motif::Ripple({1.7f, 7}, 0.4f),
          inner,
          {.shape = "flash", .size = {2, 4.6f}, .period = 0.2f, .once = true, .grow = {0.7f, 1, 0}},
          {.shape = "streak",
           .size = {1.3f, 0.2f},
           .shade = Shade::white,
           .count = 8,
           .fan = 170,
           .jitter = 10,
           .out = {0.8f, 0},
           .period = 0.35f,
           .once = true,
           .travel = {2.6f, 0},
           .grow = {1, 1.2f, 0}}};
}

float AngleAwayFrom(WallState wall) {
  switch (wall) {
    case WallState::upWall: return -90;
    case WallState::rightWall: return 180;
    case WallState::downWall: return 90;
    default: return 0;
  }
}

// Marks where a thrown fighter met a wall, or a fallen one the floor. A rebound is too quick to be seen.
struct WallImpact : Component {
  explicit WallImpact(Flare& splash) : splash(splash) {}

  void Awake() override { hero = node.Get<HeroControl>(); }
  void LateUpdate() override {
    const bool isFlying = hero->IsInAny(HeroState::hit_1, HeroState::hit_2, HeroState::die);
    const WallState wall = hero->WallReached();
    if (std::exchange(lastWall, wall) == wall || wall == WallState::none || !isFlying) return;

    const float away = AngleAwayFrom(wall);
    splash.node.SetWorldPosition(hero->Position() - Direction(away) * kToWall);
    // The fighter's own node may be mirrored, which would turn the splash into the wall.
    splash.node.scale = node.scale;
    splash.node.SetWorldRotation(away);
    splash.Release();
  }

  Flare& splash;
  Ref<HeroControl> hero;
  WallState lastWall = WallState::none;
};

}  // namespace

void AddWallImpact(Node& fighter, Color glow) {
  Node& node = fighter.AddChild("impact");
  node.Add<DrawOrder>(kSkillOrder);
  Flare& splash = node.Add<Flare>(Splash(), Flare::Phase::released);
  splash.staysBehind = true;
  splash.Hold(glow);
  fighter.Add<WallImpact>(splash);
}

}  // namespace astrion

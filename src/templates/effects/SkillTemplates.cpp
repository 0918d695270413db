#include "battle/fighter/Tags.h"
#include "battle/skills/Flare.h"
#include "battle/skills/Skills.h"
#include "engine/scene/Node.h"
#include "engine/scene/Pool.h"
#include "templates/Templates.h"
#include "templates/effects/EffectParts.h"
#include "templates/effects/Effects.h"
#include "templates/effects/Motifs.h"
#include "templates/effects/SkillLooks.h"

namespace astrion {
namespace {

using Phase = Flare::Phase;

// A heavy skill must outrun the knock-back that it causes, or it would catch its target a second time.
constexpr float kHeavySpeed = 45;
// Slow enough to be seen crossing the screen.
constexpr float kShotSpeed = 36;
// From any corner of the arena to beyond the opposite one, even before it has grown to full size.
constexpr float kBeamReach = 120;
constexpr float kLargeGirth = 3;

// A skill's nodes, back to front.
struct Parts {
  Node& trail;
  Flare& trailFlare;
  Node& image;
};

// A charge is held in front of the fighters, unless it is large enough to show from behind them.
struct SkillOrder : Scope {
  explicit SkillOrder(float girth) : heldOrder(girth < kLargeGirth ? kChargeOrder : kSkillOrder) {}

  void Awake() override { skill = node.Get<SkillControl>(); }
  void Apply(Placement& placement) const override {
    placement.order = skill->isMove ? kSkillOrder : heldOrder;
  }

  int heldOrder;
  Ref<SkillControl> skill;
};

Parts Dress(Node& root, const SkillLook& look) {
  root.Add<SkillOrder>(look.girth);
  root.Add<Box>(Vec2{look.girth}).SetEnabled(false);

  Node& trail = root.AddChild("trail");
  trail.AddChild().Add<Flare>(motif::Launch(1 + look.girth), Phase::released).staysBehind = true;
  Flare& trailFlare = trail.AddChild().Add<Flare>(look.trail, Phase::released);
  trailFlare.unfurlsIn = 0.1f;

  Node& image = root.AddChild("image");
  image.AddChild().Add<Flare>(look.charge, Phase::held);
  image.AddChild().Add<Flare>(look.body);
  return {trail, trailFlare, image};
}

template <class Skill>
void BuildProjectile(Node& root, const SkillLook& look, float speed) {
  const Parts parts = Dress(root, look);
  Skill& skill = root.Add<Skill>();
  skill.trail = parts.trail;
  skill.transImage = parts.image;
  skill.speed = speed;
}

void BuildHeavy(Node& root, const SkillLook& look) { BuildProjectile<Skill_Type1>(root, look, kHeavySpeed); }
// With no image to aim, it stands the right way up whichever way it flies.
void BuildUpright(Node& root, const SkillLook& look) {
  BuildHeavy(root, look);
  root.Get<Skill_Type1>()->transImage = nullptr;
}

void BuildShot(Node& root, const SkillLook& look) { BuildProjectile<Skill_Type2>(root, look, kShotSpeed); }

FlareLayers Over(FlareLayers behind, const FlareLayers& before) {
  behind.insert(behind.end(), before.begin(), before.end());
  return behind;
}

void BuildBeam(Node& root, const SkillLook& look) {
  // Its source burns down with it.
  const Parts parts = Dress(
      root,
      {.girth = look.girth, .charge = Over(look.charge, look.body), .trail = Over(look.trail, look.body)});
  parts.trailFlare.burnsFor = Skill_Type_3::kLingers;
  auto& beam = root.Add<Skill_Type_3>();
  beam.heldSize = {0.4f, 0.4f};
  beam.firedSize = {kBeamReach, look.girth};
}

void BuildFireBurst(Node& root, const SkillLook& look) {
  constexpr float kRate = 24;
  Dress(root, look);
  root.Add<FireBallSkill>().fireBalls = root.Add<Particles>(ParticleSettings{
      .sprite = Sprite::Load("effects/fireball"),
      .rate = kRate,
      .duration = FireBallSkill::kFireBalls / kRate,
      .lifetime = 1.1f,
      .area = {0, 1.4f},
      .radius = 1,
      .angle = {-1.5f, 1.5f},
      .speed = 46,
      .size = {2.4f, 3.2f},
      .faceTravel = true,
      .endColor = kWhite,
      .staysInWorld = true,
      .playOnEnable = false,
      .collisionRadius = 0.7f,
  });
}

void BuildFlash(Node& root, const SkillLook& look) {
  Dress(root, look);
  root.Add<Skill_Delay>();
}

struct Entry {
  SkillEffect effect;
  const char* path;
  void (*build)(Node&, const SkillLook&);
  SkillLook (*look)();
};

using enum SkillEffect;
using namespace skill_looks;

constexpr Entry kCatalogue[] = {
    {sunOrb, "Skills/SunOrb", BuildHeavy, SunOrb},
    {vortex, "Skills/Vortex", BuildHeavy, Vortex},
    {eclipse, "Skills/Eclipse", BuildHeavy, Eclipse},
    {beam, "Skills/Beam", BuildBeam, Beam},
    {lightning, "Skills/Lightning", BuildBeam, Lightning},
    {helix, "Skills/Helix", BuildBeam, Helix},
    {comet, "Skills/Comet", BuildHeavy, Comet},
    {bladeWave, "Skills/BladeWave", BuildHeavy, BladeWave},
    {drill, "Skills/Drill", BuildHeavy, Drill},
    {cyclone, "Skills/Cyclone", BuildUpright, Cyclone},
    {thunderBall, "Skills/ThunderBall", BuildHeavy, ThunderBall},
    {fireBurst, "Skills/FireBurst", BuildFireBurst, FireBurst},
    {bolt, "Skills/Bolt", BuildShot, Bolt},
    {volley, "Skills/Volley", BuildShot, Volley},
    {shards, "Skills/Shards", BuildShot, Shards},
    {star, "Skills/Star", BuildShot, Star},
    {chakram, "Skills/Chakram", BuildShot, Chakram},
    {pulse, "Skills/Pulse", BuildShot, Pulse},
    {wisps, "Skills/Wisps", BuildShot, Wisps},
    {muzzleFlash, "Skills/MuzzleFlash", BuildFlash, MuzzleFlash},
};

constexpr const char* kHitSparkPath = "Effects/HitSpark";

// Fills the pools for one fighter, so that no skill is built or rasterised in the middle of a fight.
class Stockist : public Component {
 public:
  explicit Stockist(std::span<const Template> skills) : skills(skills.begin(), skills.end()) {}

  void Awake() override {
    // The other fighter may use the same skill at the same time, and a fire burst lands many sparks at once.
    for (const Template skill : skills) Stage::WarmUp(Pool::Reserve(strPool::skill, skill, 2));
    Stage::WarmUp(Pool::Reserve(strPool::hit, Effects::HitSpark(), FireBallSkill::kFireBalls));
  }

 private:
  std::vector<Template> skills;
};

}  // namespace

void RegisterEffects() {
  for (const Entry& entry : kCatalogue) {
    Template::Register(entry.path, [&entry](Node& root) { entry.build(root, entry.look()); });
  }
  Template::Register(kHitSparkPath, BuildHitSpark);
}

Template Effects::Skill(SkillEffect effect) {
  return Template::Load(std::ranges::find(kCatalogue, effect, &Entry::effect)->path);
}

Template Effects::HitSpark() { return Template::Load(kHitSparkPath); }

void Effects::AddStock(Node& fighter, std::span<const Template> skills) { fighter.Add<Stockist>(skills); }

}  // namespace astrion

/*
 * Assembles a fighter's node tree around a Fighter component that is already on the root, and
 * lists the finished templates for the controller. BuildFighter adds the components, then a
 * leaning child node that carries the skeleton, both hit boxes and the hands, and last the skill
 * effects. The class name ties it together, as it selects both the template path and the look.
 */
#include "templates/fighters/FighterTemplates.h"

#include "battle/ai/AIController.h"
#include "battle/fighter/AnimManager.h"
#include "battle/fighter/AtkManager.h"
#include "battle/fighter/AudioHeroManager.h"
#include "battle/fighter/CoolDownSkillManager.h"
#include "battle/fighter/DOMoveManager.h"
#include "battle/fighter/HPManager.h"
#include "battle/fighter/HeroFxs.h"
#include "battle/fighter/HitBoxes.h"
#include "battle/fighter/ManaManager.h"
#include "core/flow/Controller.h"
#include "core/looks/Looks.h"
#include "core/tables/Roster.h"

namespace astrion {
namespace {

// Both boxes lean with the fighter, which faces -x, so a blow reaches as far at any angle. The attack box
// also covers the fighter itself, for a target that has come too close to stand in front of it.
const Rect kBody = Rect::Around({}, {1.2f, 2.6f});
// Given as two opposite corners: 2 wide and 2.2 high, centred on (-0.8, 0). It ends 1.2 beyond the
// front of the body box, which stops at -0.6.
const Rect kReach{{-1.8f, -1.1f}, {0.2f, 1.1f}};

// Heroes and opponents get the same set, AIController included.
void AddComponents(Node& root) {
  root.Add<DrawOrder>(0);  // the striker's goes above its opponent's
  root.Add<AnimManager>();
  root.Add<HPManager>();
  root.Add<ManaManager>();
  root.Add<AtkManager>();
  root.Add<CoolDownSkillManager>();
  root.Add<DOMoveManager>();
  root.Add<AIController>();
  root.Add<AudioSource>();
  root.Add<AudioHeroManager>();
}

// Needs parentAnim to be set. The box hangs from the leaning node but names the root as its body,
// so both boxes belong to one fighter.
template <class HitBox>
HitBox& AddHitBox(Fighter& fighter, const char* name, const Rect& area) {
  Node& node = fighter.parentAnim->AddChild(name);
  node.Add<Box>(area.Size(), area.Centre()).body = fighter.node;
  return node.Add<HitBox>();
}

// Needs parentAnim as well. The stock gathers the skill templates and the muzzle flash, if there
// is one, for AddStock at the end; the hit spark stays out of it.
void Arm(Fighter& fighter, const SkillSet& effects) {
  Node& hands = fighter.parentAnim->AddChild("hands");
  hands.position = Looks::kCastPoint;

  std::vector<Template> stock;
  for (std::size_t slot = 0; slot < effects.size(); ++slot) {
    if (!effects[slot]) continue;
    fighter.skills[slot].prefSkill = stock.emplace_back(Effects::Skill(*effects[slot]));
    fighter.skills[slot].transSkill = hands;
  }
  // Slot 0 is skill 2. Its release mode must be set before BuildFighter runs, or the second step
  // gets no effect.
  if (fighter.skills[0].release.mode == Release::twoStep) {
    fighter.delay_prefSkill_2 = stock.emplace_back(Effects::Skill(SkillEffect::muzzleFlash));
    fighter.delay_transSkill_2 = hands;
  }
  fighter.prefHit = Effects::HitSpark();
  Effects::AddStock(fighter.node, stock);
}

}  // namespace

void BuildFighter(Node& root, Fighter& fighter, const SkillSet& skills) {
  const std::string look = ClassName(fighter);
  AddComponents(root);

  // What hangs from this node turns with it, while the root stays as it is. It has to be stored in
  // parentAnim before the boxes and hands are added.
  Node& lean = root.AddChild("parentAnim");
  fighter.parentAnim = lean;
  Looks::AddPuppetWithTrail(lean.AddChild("skeleton"), look);
  fighter._XBox = AddHitBox<XBox>(fighter, "body", kBody);
  fighter._ZBox = AddHitBox<ZBox>(fighter, "attack", kReach);
  fighter.heroFxs = Effects::AddHeroFxs(root, lean, Looks::Get(look).glow);
  Arm(fighter, skills);
}

std::string FighterPath(const std::string& className) { return "Fighters/" + className; }

// An id is a name's position in the roster, so reordering the roster changes what the ids mean.
// The lists are appended to and should start empty.
void ListFighters(Controller& controller) {
  for (const char* name : Roster::heroes) controller.prefPlayer.push_back(Template::Load(FighterPath(name)));
  for (const char* name : Roster::enemies) controller.prefEnemy.push_back(Template::Load(FighterPath(name)));
  controller.enemyTut = Template::Load(FighterPath("PlayerTut"));
}

}  // namespace astrion

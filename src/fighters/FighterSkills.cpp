/*
 * Runs a skill from request to launch. `TrySkill` checks state and mana and enters the skill's
 * state, whose handler calls `BeginSkill`; the animation's event later calls `ReleaseSkill`.
 * Between the two, `tempSkill` holds an object made early, while the other modes make theirs at
 * the event or strike with the body.
 */
#include "battle/fighter/AnimManager.h"
#include "battle/fighter/AudioHeroManager.h"
#include "battle/fighter/CoolDownSkillManager.h"
#include "battle/fighter/ManaManager.h"
#include "battle/skills/SkillControl.h"
#include "engine/time/Jobs.h"
#include "fighters/Fighter.h"

namespace astrion {
namespace {

constexpr float kSecondStepSeconds = 0.2f;

// Says whether the object exists before the release event. `ChargeSkill` and `ReleaseSkill` both
// ask this, so that exactly one of them spawns it.
bool IsHeld(Release mode) {
  return mode == Release::held || mode == Release::silentHeld || mode == Release::twoStep;
}

bool ChargesAloud(Release mode) {
  return mode == Release::held || mode == Release::twoStep || mode == Release::atEvent;
}

}  // namespace

// The cool-down is not asked about here: the buttons and the behaviour tree see to that.
void Fighter::TrySkill(std::size_t slot, bool accepted) {
  // The state is asked first, so a refused request never reaches the mana check.
  if (!accepted || !_Mana->CheckEnoughManaOfSkill(CostOfSkill(slot))) return;
  ChangeHeroState(OfSkill(HeroState::skill_2, slot));
  _CoolDown->UpdateUI_StartCoolDown(CoolDownOfSkill(slot));
}

void Fighter::BeginSkill(std::size_t slot) {
  node.SetAsLastSibling();
  _Anim->SetAnim(OfSkill(AnimState::sky_skill_2, slot));
  if (skills[slot].release.mode != Release::twoStep) return ChargeSkill(skills[slot]);
  SpawnSkill(delay_prefSkill_2, *delay_transSkill_2);
  CallAfter(this, kSecondStepSeconds, [this] { DelaySkill2(); });
}

void Fighter::DelaySkill2() {
  // A hit within the 0.2 seconds may have ended the skill, and then nothing more should appear.
  if (CheckIsSkill_2()) ChargeSkill(skills[0]);
}

void Fighter::ChargeSkill(const Skill& skill) {
  if (IsHeld(skill.release.mode)) tempSkill = SpawnSkill(skill.prefSkill, *skill.transSkill);
  OnSkillBegun();
  if (ChargesAloud(skill.release.mode)) _Audio->PlayAudioVorblastSkill_23();
}

void Fighter::ReleaseSkill(std::size_t slot) {
  const auto& [release, prefSkill, transSkill] = skills[slot];
  if (release.mode == Release::body) return StrikeWithBody();
  if (!IsHeld(release.mode)) tempSkill = SpawnSkill(prefSkill, *transSkill);
  // A held object may be gone by now, or the event may come before the second step has made one;
  // then there is no launch and no launch sound.
  if (!tempSkill) return;
  // Empties `tempSkill` before the move starts, so the launched object is no longer the one being
  // held and a repeated event can't launch it twice.
  std::exchange(tempSkill, nullptr)->StartMove();

  if (ChargesAloud(release.mode)) _Audio->StopAudio();
  if (release.launch == Launch::shot) {
    _Audio->PlayAudioShoot();
  } else {
    _Audio->PlayAudioThrow();
  }
}

SkillControl& Fighter::SpawnSkill(Template skill, const Node& point) {
  HeroLookAtEnemy();  // first, so that the point is where the hands will be
  SkillControl& spawned = SkillControl::Spawn(skill);
  spawned.Init(*this, *target, point.WorldPosition());
  return spawned;
}

}  // namespace astrion

#include "battle/fighter/AnimManager.h"
#include "battle/fighter/DOMoveManager.h"
#include "battle/fighter/HitBoxes.h"
#include "engine/time/Time.h"
#include "fighters/Fighter.h"

// A combo goes swing, pause, window; an attack within the window begins the next swing.
namespace astrion {
namespace {

constexpr float maxTimeEndAtk = 0.1f;
constexpr float maxTimeResumeAtk = 0.2f;
constexpr float maxDoMove = 2.5f;
constexpr float kLungeSeconds = 0.2f;

constexpr std::array kSwings{HeroState::atk_1, HeroState::atk_2, HeroState::atk_3};

}  // namespace

void Fighter::Attack() {
  if (acceptAtk) ChangeHeroState(kSwings.at(curNumAtk));
  HeroLookAtEnemy();
}

void Fighter::State_Atk_1() { _Anim->SetAnim(AnimState::sky_atk_1); }
void Fighter::State_Atk_2() { _Anim->SetAnim(AnimState::sky_atk_2); }
void Fighter::State_Atk_3() { _Anim->SetAnim(AnimState::sky_atk_3); }

void Fighter::Lunge() {
  node.SetAsLastSibling();  // the two will overlap, and the blow should be seen
  float length = std::min(DistanceToEnemy() - distanceAtk, maxDoMove);
  if (target->CheckIsAtk_1()) length /= 2;  // it is lunging too, and they meet half way
  _DoMove->HeroDoMove(TowardTarget() * length, kLungeSeconds);
}

void Fighter::LandSwing(HitType hitType) { _ZBox->SetDamage(hitType); }

void Fighter::State_EndAtk() { curTimeEndAtk = maxTimeEndAtk; }

void Fighter::CountTimeEndAtk() {
  if (!acceptEndAtk) return;
  if (curTimeEndAtk <= 0) return ChangeHeroState(HeroState::resumeAtk);
  curTimeEndAtk -= Time::Delta();
}

void Fighter::State_ResumeAtk() {
  curNumAtk = (curNumAtk + 1) % maxNumAtk;
  curTimeResumeAtk = maxTimeResumeAtk;
}

void Fighter::CountTimeResumeAtk() {
  if (!acceptResumeAtk) return;
  if (curTimeResumeAtk <= 0) return Idle();
  curTimeResumeAtk -= Time::Delta();
}

}  // namespace astrion

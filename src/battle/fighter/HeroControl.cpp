/*
 * Joins a fighter's components, turns it toward its opponent, keeps it in its box, and runs its
 * slow-motion close-ups and the shared steps of dying and revival. Awake gathers the sibling
 * components, and Init then sets them up and pairs the two fighters. The frame update does no more
 * than clamp the position. Animation events switch the fist's box and the slow motion, whose state
 * is shared through the match's isSlow flag and the global time scale.
 */
#include "battle/fighter/HeroControl.h"

#include "battle/ai/AIController.h"
#include "battle/camera/CameraControl.h"
#include "battle/fighter/AnimManager.h"
#include "battle/fighter/AtkManager.h"
#include "battle/fighter/AudioHeroManager.h"
#include "battle/fighter/CoolDownSkillManager.h"
#include "battle/fighter/DOMoveManager.h"
#include "battle/fighter/HPManager.h"
#include "battle/fighter/HeroFxs.h"
#include "battle/fighter/HitBoxes.h"
#include "battle/fighter/ManaManager.h"
#include "battle/hud/GameOutput.h"
#include "battle/match/GameManager.h"
#include "battle/popups/PopupPause.h"
#include "battle/skills/SkillControl.h"
#include "core/flow/Controller.h"

namespace astrion {

void HeroControl::Awake() {
  _Anim = node.Get<AnimManager>();
  _HP = node.Get<HPManager>();
  _Atk = node.Get<AtkManager>();
  _Mana = node.Get<ManaManager>();
  _DoMove = node.Get<DOMoveManager>();
  _AI = node.Get<AIController>();
  _CoolDown = node.Get<CoolDownSkillManager>();
  _Audio = node.Get<AudioHeroManager>();
  // The AI waits for Init, which knows the fighter's side and turns it on for an enemy.
  _AI->SetEnabled(false);
}

void HeroControl::Init(GameManager* game, GameOutput* output, HeroType side, int id) {
  _Game = game;
  _Output = output;
  heroType = side;
  idHero = id;

  _Anim->Init();
  // The owner comes before GetHP, which asks it for its side and id.
  _HP->_Hero = this;
  _HP->GetHP();
  _Mana->Init(this);
  _Atk->Init(this);
  _XBox->Init(this);
  _ZBox->Init(this);
  _DoMove->Init(this);
  _AI->Init(this);
  _CoolDown->Init(this);
  _Audio->Init();
  heroFxs->_Hero = this;

  // Has to come before ChangeOffsetCamWindow, which reads the target's position.
  FindTarget();
  ChangePosState(PosState::sky);
  Idle();
  ChangeOffsetCamWindow();

  if (!CheckIsPlayer()) {
    _AI->SetEnabled(true);
    speed -= 1;
  }
}

void HeroControl::Update() { ClaimHero(); }

void HeroControl::StartFight() { heroFxs->Intro_HideFx(); }

void HeroControl::HeroMove(Vec2) {
  HeroLookAtEnemy();
  target->HeroLookAtEnemy();
}

void HeroControl::FindTarget() {
  target = CheckIsPlayer() ? _Game->_Enemy : _Game->_Player;
  if (!target) return;
  // Linking both ways makes a replacement fighter its opponent's target too. A dead opponent is
  // linked but not turned.
  target->target = this;
  HeroLookAtEnemy_Force();
  if (!target->isDead) target->HeroLookAtEnemy_Force();
}

void HeroControl::HeroLookAtEnemy() {
  if (acceptLookAtTarget && !isDead) HeroLookAtEnemy_Force();
}

void HeroControl::HeroLookAtEnemy_Force() {
  const Vec2 toTarget = DirFromPlayerToEnemy();
  corner = AngleOf(toTarget);
  // A target straight above or below has x = 0 and counts as being on the right.
  rightFace = toTarget.x >= 0;
  node.scale = rightFace ? rightFlipX : leftFlipX;
  parentAnim->SetWorldRotation(corner);
}

void HeroControl::ChangeOffsetCamWindow() {
  if (!CheckIsPlayer()) return target->ChangeOffsetCamWindowOfEnemy();
  const Vec2 apart = DirFromEnemyToPlayer();
  _Game->_Cam->ChangeOffSetCamWin(apart.x, apart.y);
}

void HeroControl::ChangeOffsetCamWindowOfEnemy() {
  const Vec2 apart = DirFromEnemyToPlayer();
  _Game->_Cam->ChangeOffSetCamWin(apart.x, apart.y);
}

void HeroControl::ClaimHero() {
  node.position = Clamp(node.position, {minClampX, minClampY}, {maxClampX, maxClampY});
}

WallState HeroControl::WallReached() const {
  // The order settles the corners: at the top right, height is tested first and upWall is the
  // answer. Equality counts because ClaimHero stops a fighter exactly on the limit.
  if (node.position.y >= maxClampY) return WallState::upWall;
  if (node.position.x >= maxClampX) return WallState::rightWall;
  if (node.position.x <= minClampX) return WallState::leftWall;
  if (node.position.y <= minClampY) return WallState::downWall;
  return WallState::none;
}

WallState HeroControl::CheckHeroOutWall() {
  const WallState wall = WallReached();
  // Staying at the same wall is silent. A check made away from the walls stores none, so the next
  // touch sounds again.
  if (wall != WallState::none && wall != preWallState) _Audio->PlayAudioHit(HitType::hit_0);
  return preWallState = wall;
}

void HeroControl::OnEvent(const AnimEvent& event) {
  if (event.name == AnimManager::e_enable) _ZBox->SetEnable(true);
  if (event.name == AnimManager::e_disable) _ZBox->SetEnable(false);
  if (event.name == AnimManager::e_bgSlow_Show) BeginSlowMotion();
  if (event.name == AnimManager::e_bgSlow_Hide) EndSlowMotion();
}

// The world stands still, and only this fighter's skeleton plays on.
void HeroControl::BeginSlowMotion() {
  // While this is set, CheckAcceptHit_0 refuses knockbacks for both fighters.
  _Game->isSlow = true;
  Controller::instance->ChangeTimeScale(0);
  // The opponent goes back to scaled time, so the scale of 0 freezes it even if it was in a
  // close-up of its own.
  target->_Anim->SetUnscaledTime(false);
  _Anim->SetUnscaledTime(true);
  _Output->ShowBgSlow(true);
  _Game->_Cam->ChangeOffSetCamWin_SlowMotion(true, Position());
}

void HeroControl::EndSlowMotion() {
  // Comes before the early return, so the skeleton is back on scaled time even when the shared
  // slow motion has already ended.
  _Anim->SetUnscaledTime(false);
  if (!_Game->isSlow) return;
  _Game->isSlow = false;
  // While the pause popup is open the time scale is left alone, so that the end of a close-up does
  // not set the battle moving.
  if (!PopupPause::instance) Controller::instance->ChangeTimeScale(1);
  _Output->ShowBgSlow(false);
  _Game->_Cam->ChangeOffSetCamWin_SlowMotion(false, Position());
}

bool HeroControl::CheckAcceptHit_0() const { return !_Game->isSlow && !isDead && !CheckIsDef(); }

void HeroControl::DespawnSkillWhenBeHit() {
  // A skill that is not yet moving goes with the blow; one that is moving is only let go of and
  // stays in play.
  if (tempSkill && !tempSkill->isMove) tempSkill->Despawn();
  tempSkill = nullptr;
}

void HeroControl::CallGameWhenHeroDie() {
  // A skill hurts its caster's present opponent, whichever body it touches.
  _XBox->box->SetEnabled(false);
  _Game->HeroDie(heroType);
  // The isSlow flag is shared, so this also ends a close-up that the opponent began, which would
  // otherwise leave the time scale at 0.
  EndSlowMotion();
}

void HeroControl::Dead() {
  SetEnabled(false);
  if (CheckIsPlayer()) {
    _Game->PlayerDead();
  } else {
    _Game->EnemyDead();
  }
}

void HeroControl::Revival() {
  // ChangeHeroState sets this flag on death but does not clear it, so it is cleared here.
  isDead = false;
  ChangeHeroState(HeroState::idle);
  SetEnabled(true);
  _XBox->box->SetEnabled(true);
  _Mana->BuffManaRevival();
}

}  // namespace astrion

/*
 * Moves a fighter by tweens that run a progress from 0 to 1 and hand each new position to a step
 * function. Every step ends up in `DoRunXValue`, while the rebounding knock-back and the charge
 * add their own checks, which can end a tween early and start another or report contact.
 */
#include "battle/fighter/DOMoveManager.h"

#include "battle/fighter/HeroControl.h"

namespace astrion {
namespace {

constexpr float kChargeContact = 2;

}  // namespace

void DOMoveManager::Init(HeroControl* hero) { _Hero = hero; }

Tween DOMoveManager::Glide(Vec2 offset, float duration, Step step) {
  // The start is captured once and each step sets an absolute position, so steps do not add up and
  // a correction made by one is not carried into the next.
  return TweenValue(this, 0, 1, duration, [this, step, start = node.position, offset](float progress) {
    (this->*step)(start + offset * progress);
  });
}

void DOMoveManager::DoRunXValue(Vec2 position) {
  node.position = position;
  _Hero->ClaimHero();
  _Hero->ChangeOffsetCamWindow();
}

void DOMoveManager::HeroDoMove(Vec2 offset, float duration, Action done) {
  // This tween is not stored, so `StopMoveTweens` does not reach it.
  Glide(offset, duration, &DOMoveManager::DoRunXValue).OnComplete(std::move(done));
}

void DOMoveManager::HeroDoMoveY(float offset, float duration, Ease ease, Action done) {
  Glide({0, offset}, duration, &DOMoveManager::DoRunXValue).SetEase(ease).OnComplete(std::move(done));
}

void DOMoveManager::HeroDoMoveByDash(Vec2 offset, float duration, Action done) {
  tweenMove.Kill();
  tweenMove = Glide(offset, duration, &DOMoveManager::DoRunXValue).OnComplete(std::move(done));
}

void DOMoveManager::HeroDoMoveBeHit(Vec2 offset, float duration, Action done) {
  tweenMoveBeHit.Kill();
  tweenMoveBeHit = Glide(offset, duration, &DOMoveManager::DoRunXValue).OnComplete(std::move(done));
}

void DOMoveManager::StopMoveTweens() {
  tweenMove.Kill();
  tweenMoveBeHit.Kill();
  tweenDoMove_Body.Kill();
}

void DOMoveManager::HeroDoMoveBeHit_2(Vec2 direction, float distance, float duration, Action done) {
  // A copy is kept because a rebound replaces the first tween and its completion with it.
  // `EndRebounds` then calls the copy; a flight that meets no wall calls `done` directly.
  actCallBackHit_2 = done;
  distanceHit_2 = distance;
  curDuration = duration;
  Fly(direction, std::move(done));
}

// One stretch of a knock-back: all the distance that is left, in the full time.
void DOMoveManager::Fly(Vec2 direction, Action done) {
  tweenMoveBeHit.Kill();
  _Hero->target->HeroLookAtEnemy();
  startPosHit_2 = node.position;
  tweenMoveBeHit =
      Glide(direction * distanceHit_2, curDuration, &DOMoveManager::DoRunX_Hit_2).OnComplete(std::move(done));
}

void DOMoveManager::DoRunX_Hit_2(Vec2 position) {
  node.position = position;
  const WallState wall = _Hero->CheckHeroOutWall();
  // The new wall is stored on every step, but only a change to a wall rebounds. Staying at the
  // same wall does not trigger it again.
  if (std::exchange(preWallState, wall) != wall && wall != WallState::none) {
    // With 6 to go and 2 flown, 4 are left for the next stretch, which is slower because it still
    // gets the full `curDuration`. `ReboundFrom` is evaluated before `Fly` overwrites
    // `startPosHit_2`, which it needs.
    distanceHit_2 -= Distance(startPosHit_2, position);
    Fly(ReboundFrom(wall), {this, [this] { EndRebounds(); }});
  }
  DoRunXValue(position);
}

// The sides and the top mirror the flight; along the floor it slides.
Vec2 DOMoveManager::ReboundFrom(WallState wall) const {
  const Vec2 flown = node.position - startPosHit_2;
  if (wall == WallState::downWall) return {flown.x > 0 ? 1 : -1, 0};
  // A flight of (3, 4) into a side wall turns to (-3, 4) and is normalized to (-0.6, 0.8).
  return Normalized(flown * (wall == WallState::upWall ? Vec2{1, -1} : Vec2{-1, 1}));
}

void DOMoveManager::EndRebounds() {
  _Hero->target->HeroLookAtEnemy();
  _Hero->ChangeHeroState(HeroState::idle);
  preWallState = WallState::none;
  // The member is emptied before the call, so a callback that starts another knock-back keeps the
  // one it has just stored.
  std::exchange(actCallBackHit_2, {})();
}

void DOMoveManager::HeroDoMove_Body(Vec2 offset, float duration, Callback<bool> done) {
  tweenDoMove_Body.Kill();
  doMoveCallBack_Body = std::move(done);
  tweenDoMove_Body = Glide(offset, duration, &DOMoveManager::DoRunXValue_Body).OnComplete(this, [this] {
    EndCharge(false);
  });
}

void DOMoveManager::DoRunXValue_Body(Vec2 position) {
  DoRunXValue(position);
  // The distance is measured after `DoRunXValue`, so it counts from where the fighter was finally
  // placed.
  if (_Hero->DistanceToEnemy() <= kChargeContact) EndCharge(true);
}

void DOMoveManager::EndCharge(bool contact) {
  tweenDoMove_Body.Kill();
  std::exchange(doMoveCallBack_Body, {})(contact);
}

}  // namespace astrion

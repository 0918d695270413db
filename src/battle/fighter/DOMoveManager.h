#pragma once

#include "battle/fighter/FighterEnums.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace astrion {

class HeroControl;

// The moves that carry a fighter by themselves. Each starts from where the fighter is; where two overlap,
// the later one places it.
class DOMoveManager : public Component {
 public:
  void Init(HeroControl* hero);

  // A lunge, or the hop of one who is struck down.
  void HeroDoMove(Vec2 offset, float duration, Action done = {});
  void HeroDoMoveY(float offset, float duration, Ease ease, Action done);
  void HeroDoMoveByDash(Vec2 offset, float duration, Action done);
  // Either knock-back replaces the one before, whose `done` never comes. The second rebounds from walls.
  void HeroDoMoveBeHit(Vec2 offset, float duration, Action done);
  void HeroDoMoveBeHit_2(Vec2 direction, float distance, float duration, Action done);
  // A charge that stops on reaching the target. `done` is told whether it did.
  void HeroDoMove_Body(Vec2 offset, float duration, Callback<bool> done);

  // Stops the dash, the knock-back and the charge, without their completions.
  void StopMoveTweens();

  Ref<HeroControl> _Hero;

 private:
  using Step = void (DOMoveManager::*)(Vec2 position);

  Tween Glide(Vec2 offset, float duration, Step step);
  // A step of any move, both ways at once: it places the fighter, keeps it in its box and tells the camera.
  void DoRunXValue(Vec2 position);
  // The same, for the knock-back that rebounds and for the charge that stops on contact.
  void DoRunX_Hit_2(Vec2 position);
  void DoRunXValue_Body(Vec2 position);

  void Fly(Vec2 direction, Action done);
  Vec2 ReboundFrom(WallState wall) const;
  void EndRebounds();
  void EndCharge(bool contact);

  Tween tweenMove, tweenMoveBeHit, tweenDoMove_Body;

  // The knock-back that rebounds: its present stretch, and what is left of it.
  Vec2 startPosHit_2;
  float distanceHit_2 = 0;
  float curDuration = 0;
  WallState preWallState = WallState::none;
  Action actCallBackHit_2;

  Callback<bool> doMoveCallBack_Body;
};

}  // namespace astrion

/*
 * Turns a requested animation state into a clip, a ghost trail setting and a draw order by looking
 * it up in one table, and passes the skeleton's events on to the fighter. The `die` state also
 * starts a chain in which each step begins when the one before has ended: the hop, the drop, the
 * landing and the camera's way back, after which the fighter's `Dead` is called. `Awake` finds the
 * components that `Init` and `SetAnim` use, so it has to run first.
 */
#include "battle/fighter/AnimManager.h"

#include "battle/camera/CameraControl.h"
#include "battle/fighter/AudioHeroManager.h"
#include "battle/fighter/DOMoveManager.h"
#include "battle/fighter/HeroControl.h"
#include "battle/match/GameManager.h"

namespace astrion {
namespace {

constexpr float spawnIntervalDefault = 0.1f, spawnIntervalHit = 0.035f;
constexpr float kToppleSeconds = 0.33f;
constexpr float kFallSpeed = 10;
// Above the opponent's 0, and below the charges and shields.
constexpr int kStrikerOrder = 1;

enum class Trail { asBefore, off, on };

// Fields left at their defaults change nothing when the state is entered. `sky_atk_2` after
// `sky_atk_1`, for example, keeps the trail on and its interval at 0.1.
struct Row {
  std::string_view animation;  // empty: the present one plays on
  bool loop = false;
  Trail trail = Trail::asBefore;
  float spawnInterval = 0;  // 0: as before
  bool isStrike = false;    // drawn in front of the opponent, whose body would hide the blow
};

// In the order of `AnimState`.
constexpr Row kAnimations[] = {
    {"skill_1_power", true, Trail::off},
    {"sky_idle", true, Trail::off, spawnIntervalDefault},
    {"moveForward", true, Trail::off},
    {"moveBack", true, Trail::off},
    {"sky_atk_1", false, Trail::on, spawnIntervalDefault, true},
    {.animation = "sky_atk_2", .isStrike = true},
    {.animation = "sky_atk_3", .isStrike = true},
    {"hit_0"},
    {"hit_1", false, Trail::on, spawnIntervalHit},
    {"skill_1_power", true},
    {.animation = "sky_skill_2", .isStrike = true},
    {.animation = "sky_skill_3", .isStrike = true},
    {.animation = "sky_skill_4", .isStrike = true},
    {.animation = "sky_skill_5", .isStrike = true},
    {"sky_skill_6_defence", true},
    {"", false, Trail::on, 0, true},
    {"ground_idle", true, Trail::off, spawnIntervalDefault},
    {"ground_atk_1", false, Trail::on, spawnIntervalDefault, true},
    {.animation = "ground_atk_2", .isStrike = true},
    {.animation = "ground_atk_3", .isStrike = true},
    {.animation = "ground_skill_2", .isStrike = true},
    {.animation = "ground_skill_3", .isStrike = true},
    {.animation = "ground_skill_4", .isStrike = true},
    {.animation = "ground_skill_5", .isStrike = true},
    {"ground_skill_6_defence", true},
    {"fall", false, Trail::on},
};
// This compares the count only, with `die` as the last enumerator. Two rows that have changed
// places still compile, and each state then plays the other's clip.
static_assert(std::size(kAnimations) == IndexOf(AnimState::die) + 1);

}  // namespace

void AnimManager::Awake() {
  _Hero = node.Get<HeroControl>();
  anim = node.GetInChildren<Skeleton>();
  ghostTrail = anim->node.Get<GhostTrail>();
  drawOrder = node.Get<DrawOrder>();
}

void AnimManager::Init() {
  anim->onEvent.Unsubscribe(this);  // a revived fighter is set up a second time
  anim->onEvent.Subscribe(this, [this](const AnimEvent& event) { _Hero->OnEvent(event); });
  ghostTrail->emitting = false;
}

void AnimManager::SetAnim(AnimState state) {
  if (state == animState) return;
  animState = state;

  const Row& row = kAnimations[IndexOf(state)];
  if (!row.animation.empty()) anim->Play(row.animation, row.loop);
  if (row.trail != Trail::asBefore) ghostTrail->emitting = row.trail == Trail::on;
  if (row.spawnInterval > 0) ghostTrail->spawnInterval = row.spawnInterval;
  if (row.isStrike) ComeToFront();
  if (state == AnimState::die) Topple();
}

void AnimManager::ComeToFront() {
  if (drawOrder) drawOrder->order = kStrikerOrder;
  const HeroControl* opponent = _Hero->target.Get();
  // With the opponent put back to 0, the latest striker is the one in front. Left at 1 from its
  // own last blow, the opponent would tie with it.
  if (opponent && opponent->_Anim && opponent->_Anim->drawOrder) opponent->_Anim->drawOrder->order = 0;
}

// It comes upright, still facing its opponent, with a small hop away.
void AnimManager::Topple() {
  const float away = _Hero->rightFace ? -1 : 1;
  node.scale = {away, 1};
  Node& lean = *_Hero->parentAnim;
  // A lean of 350 degrees becomes -10, so the tween turns it by 10 degrees.
  lean.rotation = std::remainder(lean.rotation, 360.f);  // the short way round
  TweenRotation(lean, 0, kToppleSeconds);
  _Hero->_DoMove->HeroDoMove({0.2f * away, 0.2f}, kToppleSeconds, {this, [this] { Drop(); }});
}

void AnimManager::Drop() {
  anim->Play("falling", true);
  const float height = _Hero->Position().y - _Hero->minClampY;
  // From 5 units up the drop takes 5 / 10 = 0.5 seconds. The easing starts slowly and gathers
  // speed, so `kFallSpeed` is the average over the drop.
  _Hero->_DoMove->HeroDoMoveY(-height, height / kFallSpeed, Ease::InCubic, {this, [this] { Land(); }});
}

void AnimManager::Land() {
  anim->Play("die", false);
  _Hero->_Audio->PlayAudioHit(HitType::hit_0);
  ghostTrail->emitting = false;

  HeroControl *player = _Hero, *enemy = _Hero->target;
  // The camera expects the player's fighter first, whichever of the two has fallen.
  if (!_Hero->CheckIsPlayer()) std::swap(player, enemy);
  _Hero->_Game->_Cam->ResetCamFollowAfterDead(player->node, enemy->node, {this, [this] { _Hero->Dead(); }});
}

}  // namespace astrion

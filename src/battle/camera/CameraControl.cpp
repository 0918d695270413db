#include "battle/camera/CameraControl.h"

#include "battle/fighter/HeroControl.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/FollowCamera.h"
#include "engine/time/Jobs.h"
#include "engine/time/Time.h"

namespace astrion {
namespace {

// The window's offset grows with the fighters' distance, up to `kMaxOffset` at this distance, and beyond it
// the view widens. A pair stacked higher than this leaves the upper one under the status panels.
const Vec2 kDistanceOffset{14, 5.5f};
constexpr float kMaxOffset = 0.4f;

constexpr float kCloseUpSize = 5;
constexpr float kCloseUpSeconds = 0.5f;
constexpr float kBlendSeconds = 1;
// The view opens as fast as a fighter is thrown, and closes at leisure.
constexpr float kWideningLag = 0.12f, kNarrowingLag = 0.6f;

}  // namespace

void CameraControl::Awake() {
  cam = node.Get<Camera>();
  follow = node.Get<FollowCamera>();
  cameraWindow = node.Get<CameraWindow>();
  usualSize = cam->orthographicSize;
  usualWindowUnit = cameraWindow->unit;
}

void CameraControl::Update() {
  if (!followed || !follow->IsEnabled()) return;
  // The picture is of the pair, until one falls and has it to itself.
  const float ofPair = followed->isDead ? 0 : 1 - valueRunInfluenceCam;
  const Vec2 spread = Max(apart, -apart) / kDistanceOffset * ofPair;
  const float wanted = usualSize * std::clamp(std::max(spread.x, spread.y), 1.f, widestView);

  float& size = cam->orthographicSize;
  size += (wanted - size) * (1 - std::exp(-Time::Delta() / (wanted > size ? kWideningLag : kNarrowingLag)));
  cameraWindow->unit = usualWindowUnit * (ofPair * size / usualSize);
}

void CameraControl::ChangeCamTarget_Player(const Node* oldPlayer, Node& newPlayer, float seconds) {
  followed = newPlayer.Get<HeroControl>();
  Retarget(oldPlayer, newPlayer, 1, seconds);
}

void CameraControl::ChangeCamTarget_Enemy(const Node* oldEnemy, Node& newEnemy, float seconds) {
  Retarget(oldEnemy, newEnemy, 0, seconds);
}

void CameraControl::Retarget(const Node* old, Node& target, float influence, float seconds) {
  if (old) follow->RemoveTarget(*old);
  follow->AddTarget(target, Vec2{influence}, seconds, aimOffset);
}

void CameraControl::ChangeOffSetCamWin(float distanceX, float distanceY) {
  apart = {distanceX, distanceY};
  cameraWindow->offset = Clamp(apart, -kDistanceOffset, kDistanceOffset) * kMaxOffset / kDistanceOffset;
}

void CameraControl::ChangeOffSetCamWin_SlowMotion(bool isSlow, Vec2 position) {
  if (isSlow) {
    BeginCloseUp(position);
  } else if (isCloseUp) {
    EndCloseUp();
  }
  isCloseUp = isSlow;
}

void CameraControl::BeginCloseUp(Vec2 position) {
  // A camera that is still on its way back from the last close-up keeps the same place to return to.
  if (follow->IsEnabled()) {
    beforeCloseUp = {node.position, cameraWindow->offset, cam->orthographicSize};
    followedBeforeCloseUp = followed->Position();
  }
  SetFollowing(false);
  ZoomTo({position, {}, kCloseUpSize});
  moving = TweenPosition(node, position, kCloseUpSeconds).Unscaled();
}

void CameraControl::EndCloseUp() {
  ZoomTo(beforeCloseUp);
  zooming.OnComplete(this, [this] { SetFollowing(true); });
  // The place to return to goes with the player, whom the skill may be throwing out of the picture.
  moving = TweenValue(this, 0, 1, kCloseUpSeconds, [this, from = node.position](float t) {
    const Vec2 home = beforeCloseUp.position + followed->Position() - followedBeforeCloseUp;
    node.position = Lerp(from, Clamp(home, follow->bounds.min, follow->bounds.max), t);
  });
}

void CameraControl::ZoomTo(const Framing& framing) {
  zooming.Kill();
  moving.Kill();
  const Framing from{node.position, cameraWindow->offset, cam->orthographicSize};
  zooming = TweenValue(this, 0, 1, kCloseUpSeconds, [this, from, framing](float t) {
              RunOffsetCamWinSlomotion_X(std::lerp(from.windowOffset.x, framing.windowOffset.x, t));
              RunOffsetCamWinSlomotion_Y(std::lerp(from.windowOffset.y, framing.windowOffset.y, t));
              RunOrthographicSizeCam(std::lerp(from.size, framing.size, t));
            }).Unscaled();
}

void CameraControl::RunOffsetCamWinSlomotion_X(float value) { cameraWindow->offset.x = value; }
void CameraControl::RunOffsetCamWinSlomotion_Y(float value) { cameraWindow->offset.y = value; }
void CameraControl::RunOrthographicSizeCam(float value) { cam->orthographicSize = value; }

void CameraControl::SetFollowing(bool value) {
  follow->SetEnabled(value);
  cameraWindow->SetEnabled(value);
}

void CameraControl::FollowCamAfterDead(Node& playerNode, Node& enemyNode) {
  valueRunInfluenceCam = 0;
  BlendFollow(playerNode, enemyNode, 1);
}

void CameraControl::ResetCamFollowAfterDead(Node& playerNode, Node& enemyNode, Action callback) {
  BlendFollow(playerNode, enemyNode, 0);
  CallAfter(this, kBlendSeconds, std::move(callback));
}

void CameraControl::BlendFollow(Node& playerNode, Node& enemyNode, float to) {
  player = playerNode;
  enemy = enemyNode;
  blending.Kill();
  blending = TweenValue(this, valueRunInfluenceCam, to, kBlendSeconds,
                        [this](float value) { RunInfluenceCam(value); });
}

void CameraControl::RunInfluenceCam(float value) {
  valueRunInfluenceCam = value;
  // When both sides fall together, either may have been relieved by now.
  if (auto* target = follow->FindTarget(*player)) target->influence = Vec2{1 - value};
  if (auto* target = follow->FindTarget(*enemy)) target->influence = Vec2{value};
}

}  // namespace astrion

#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace astrion {

class Camera;
class CameraWindow;
class FollowCamera;
class HeroControl;

// Steers the camera, the follow camera and the camera window on its own node.
class CameraControl : public Component {
 public:
  // The camera follows the player's fighter; the opponent is a target without any pull until it falls.
  void ChangeCamTarget_Player(const Node* oldPlayer, Node& newPlayer, float seconds);
  void ChangeCamTarget_Enemy(const Node* oldEnemy, Node& newEnemy, float seconds);

  // Shifts the window by the player's position minus the opponent's, which keeps both in view.
  void ChangeOffSetCamWin(float distanceX, float distanceY);
  // Closes in on a position, or returns from there.
  void ChangeOffSetCamWin_SlowMotion(bool isSlow, Vec2 position);

  // Passes the follow to a falling opponent, and back; the callback runs when it is back.
  void FollowCamAfterDead(Node& playerNode, Node& enemyNode);
  void ResetCamFollowAfterDead(Node& playerNode, Node& enemyNode, Action callback);

  void Awake() override;
  void Update() override;

  // Where the camera aims, from a fighter's waist.
  Vec2 aimOffset;
  // How many times its usual size the view may grow, to hold fighters who are further apart than the
  // window can shift for.
  float widestView = 1;

 private:
  struct Framing {
    Vec2 position, windowOffset;
    float size = 0;
  };

  void Retarget(const Node* old, Node& target, float influence, float seconds);
  void BeginCloseUp(Vec2 position);
  void EndCloseUp();
  void ZoomTo(const Framing& framing);
  void RunOffsetCamWinSlomotion_X(float value);
  void RunOffsetCamWinSlomotion_Y(float value);
  void RunOrthographicSizeCam(float value);
  void SetFollowing(bool value);
  void BlendFollow(Node& playerNode, Node& enemyNode, float to);
  void RunInfluenceCam(float value);

  Ref<Camera> cam;
  Ref<FollowCamera> follow;
  Ref<CameraWindow> cameraWindow;

  float usualSize = 0;
  Vec2 usualWindowUnit;
  Vec2 apart;  // the player's position minus the opponent's
  Ref<HeroControl> followed;

  bool isCloseUp = false;
  Framing beforeCloseUp;
  Vec2 followedBeforeCloseUp;
  Tween zooming, moving;

  Ref<Node> player, enemy;
  float valueRunInfluenceCam = 0;  // 0 follows the player's fighter, 1 the opponent
  Tween blending;
};

}  // namespace astrion

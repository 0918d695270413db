#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/time/Ease.h"

namespace astrion {

class Node;

// A value on its way somewhere: eased out-quad, on scaled time, unless told otherwise.
// Dropping the handle does not stop it, and every operation is safe on one that is over or empty.
class Tween {
 public:
  struct State;

  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : state(std::move(state)) {}

  Tween SetEase(Ease ease);
  Tween Unscaled();
  Tween Delay(float seconds);
  // Goes there and back for as long as its owner lives.
  Tween PingPong();
  Tween OnComplete(Action action);
  Tween OnComplete(Owner owner, std::function<void()> call) {
    return OnComplete({std::move(owner), std::move(call)});
  }

  // Stops it where it is, without its completion.
  void Kill();
  bool IsRunning() const;

  static void StepAll();

 private:
  std::weak_ptr<State> state;
};

Tween TweenValue(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
// Arrives exactly, however large the numbers.
Tween TweenInt(Owner owner, int from, int to, float seconds, std::function<void(int)> set);

// These start from the node's present value and are owned by the node.
Tween TweenScale(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, float to, float seconds);
Tween TweenScaleX(Node& node, float to, float seconds);
Tween TweenPosition(Node& node, Vec2 to, float seconds);
Tween TweenAnchoredX(Node& node, float to, float seconds);
Tween TweenAnchoredY(Node& node, float to, float seconds);
Tween TweenRotation(Node& node, float to, float seconds);

// Kills every tween that this object owns.
void KillTweens(const Owner& owner);

}  // namespace astrion

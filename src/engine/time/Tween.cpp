/*
 * Moves values over time by calling a setter with the eased progress at every step. Begin puts
 * each tween in a shared list that owns it, and the returned handle lets the caller chain settings
 * before the first step. StepAll advances the live ones, then removes those that have finished,
 * were killed or lost their owner. Nothing is applied at creation, so a value stays as it was
 * until the first step after any delay.
 */
#include "engine/time/Tween.h"

#include <vector>

#include "engine/base/PerRun.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace astrion {

struct Tween::State {
  bool IsLive() const { return !over && owner.IsServing(); }

  void Step() {
    const float delta = unscaled ? Time::kStep : Time::Delta();
    // While scaled time stands still the setter is not called, so other code can change the value
    // without being overruled.
    if (delta == 0) return;
    elapsed += delta;
    if (elapsed < 0) return;

    if (pingPong && duration > 0) {
      // The phase runs from 0 to 2 and is folded into a rise and a fall. With a duration of 2, an
      // elapsed time of 3 gives phase 1.5 and progress 0.5. Such a tween never completes by
      // itself.
      const double phase = std::fmod(elapsed / duration, 2.0);
      return apply(Eased(ease, static_cast<float>(1 - std::abs(phase - 1))));
    }
    // The tolerance keeps rounding from costing an extra step. A duration of zero skips this line
    // and finishes at once.
    if (elapsed < duration - 1e-5) return apply(Eased(ease, static_cast<float>(elapsed / duration)));

    apply(1);
    if (!IsLive()) return;  // the setter killed it
    // Marked before the completion runs, so the callback already sees this tween as not running.
    over = true;
    completion();
  }

  Owner owner;
  std::function<void(float)> apply;
  float duration = 0;
  double elapsed = 0;  // below zero during a delay
  Ease ease = Ease::OutQuad;
  bool unscaled = false, pingPong = false, over = false;
  Action completion;
};

namespace {

using Tweens = std::vector<std::shared_ptr<Tween::State>>;

Tween Begin(Owner owner, float seconds, std::function<void(float)> apply) {
  return Tween(PerRun<Tweens>().emplace_back(
      std::make_shared<Tween::State>(Tween::State{std::move(owner), std::move(apply), seconds})));
}

template <class T>
T Between(T from, T to, float progress) {
  // The end value is returned itself, so the last step lands on it without rounding error.
  // Progress beyond 1 is still blended and overshoots.
  return progress == 1 ? to : Lerp(from, to, progress);
}

template <class T>
Tween TweenField(Node& node, T& field, T to, float seconds) {
  // The starting value is read now, not when a delay ends. The field is held by reference and must
  // belong to `node`, whose end as owner stops the tween before the field is touched again.
  return Begin(node, seconds,
               [&field, from = field, to](float progress) { field = Between(from, to, progress); });
}

}  // namespace

Tween Tween::SetEase(Ease ease) {
  if (const auto tween = state.lock()) tween->ease = ease;
  return *this;
}

Tween Tween::Unscaled() {
  if (const auto tween = state.lock()) tween->unscaled = true;
  return *this;
}

Tween Tween::Delay(float seconds) {
  // The delay is time still owed, so two calls add up: 0.5 and 0.25 start the tween at -0.75.
  if (const auto tween = state.lock()) tween->elapsed -= seconds;
  return *this;
}

Tween Tween::PingPong() {
  if (const auto tween = state.lock()) tween->pingPong = true;
  return *this;
}

Tween Tween::OnComplete(Action action) {
  if (const auto tween = state.lock()) tween->completion = std::move(action);
  return *this;
}

void Tween::Kill() {
  if (const auto tween = state.lock()) tween->over = true;
}

bool Tween::IsRunning() const {
  const auto tween = state.lock();
  return tween && tween->IsLive();
}

void Tween::StepAll() {
  auto& tweens = PerRun<Tweens>();
  // Setters and completions may begin new tweens and so move the vector's storage, hence the
  // index. Those added now take their first step in the next pass.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    if (tweens[i]->IsLive()) tweens[i]->Step();
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsLive(); });
}

Tween TweenValue(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Begin(std::move(owner), seconds,
               [from, to, set = std::move(set)](float progress) { set(Between(from, to, progress)); });
}

Tween TweenInt(Owner owner, int from, int to, float seconds, std::function<void(int)> set) {
  return Begin(std::move(owner), seconds, [from, to, set = std::move(set)](float progress) {
    set(static_cast<int>(std::lround(Between<double>(from, to, Clamp01(progress)))));
  });
}

Tween TweenScale(Node& node, Vec2 to, float seconds) { return TweenField(node, node.scale, to, seconds); }
Tween TweenScale(Node& node, float to, float seconds) { return TweenScale(node, Vec2{to, to}, seconds); }
Tween TweenScaleX(Node& node, float to, float seconds) { return TweenField(node, node.scale.x, to, seconds); }
Tween TweenPosition(Node& node, Vec2 to, float seconds) {
  return TweenField(node, node.position, to, seconds);
}
Tween TweenAnchoredX(Node& node, float to, float seconds) {
  return TweenField(node, node.position.x, to, seconds);
}
Tween TweenAnchoredY(Node& node, float to, float seconds) {
  return TweenField(node, node.position.y, to, seconds);
}
Tween TweenRotation(Node& node, float to, float seconds) {
  return TweenField(node, node.rotation, to, seconds);
}

void KillTweens(const Owner& owner) {
  for (const auto& tween : PerRun<Tweens>()) {
    // Marking without erasing lets a setter call this in the middle of StepAll, which removes the
    // entries afterwards.
    if (tween->owner == owner) tween->over = true;
  }
}

}  // namespace astrion

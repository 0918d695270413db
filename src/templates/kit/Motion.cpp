/*
 * Drives idle motion and entrances through small components added to the node. `IdleMotion` turns
 * the clock into a share of a period and hands it to a pose function, while `Watcher` passes on
 * enabling and disabling, on which `OnShown` and then `Arrive` are built.
 */
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "templates/kit/Kit.h"

namespace astrion::kit {
namespace {

// Poses its node from the time alone, so it never drifts and can be hidden and shown at will.
struct IdleMotion : Component {
  IdleMotion(float period, std::function<void(float)> pose) : period(period), pose(std::move(pose)) {}
  void Animate() override { pose(static_cast<float>(std::fmod(Time::UnscaledElapsed() / period, 1.0))); }

  float period;
  std::function<void(float share)> pose;
};

struct Watcher : Component {
  explicit Watcher(std::function<void(bool)> follow) : follow(std::move(follow)) {}
  void OnEnable() override { follow(true); }
  void OnDisable() override { follow(false); }

  std::function<void(bool)> follow;
};

float Wave(float share) { return std::sin(2 * kPi * share); }

}  // namespace

void Bob(Node& node, float height, float period, float phase) {
  // The resting height is read here, once, so place the node before calling this; a later move in
  // y is overwritten.
  node.Add<IdleMotion>(period, [=, &node, rest = node.position.y](float t) {
    node.position.y = rest + height * Wave(t + phase);
  });
}

void Pulse(Node& node, float growth, float period) {
  // The wave is mapped from -1..1 to 0..1, so a growth of 0.16 swings the scale between 1 and
  // 1.16, never below 1.
  node.Add<IdleMotion>(period, [=, &node](float t) { node.SetScale(1 + growth * (1 + Wave(t)) / 2); });
}

void Spin(Node& node, float degreesPerSecond) {
  node.Add<IdleMotion>(360 / std::abs(degreesPerSecond),
                       [=, &node](float t) { node.rotation = std::copysign(360 * t, degreesPerSecond); });
}

void WhileShown(Node& node, std::function<void(bool)> follow) { node.Add<Watcher>(std::move(follow)); }

void OnShown(Node& node, std::function<void()> enter) {
  WhileShown(node, [enter = std::move(enter)](bool isShown) {
    if (isShown) enter();
  });
}

void Arrive(Node& node, float delay) {
  auto& group = node.Add<PanelGroup>();
  OnShown(node, [&group, delay, rest = node.scale] {
    // A node hidden in mid-entrance and shown again would otherwise have two tweens writing to it.
    KillTweens(group);
    group.alpha = 0;
    TweenValue(group, 0, 1, 0.3f,
               [&group, rest](float share) {
                 // OutBack carries the share past 1, which lets the scale overshoot, but the
                 // opacity is capped and is already full at half the share.
                 group.alpha = std::min(2 * share, 1.f);
                 group.node.scale = rest * (0.6f + 0.4f * share);
               })
        .SetEase(Ease::OutBack)
        .Delay(delay)
        .Unscaled();
  });
}

}  // namespace astrion::kit

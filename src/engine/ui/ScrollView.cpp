/*
 * Keeps one number, `offset`, and derives the content's position from it in `MoveTo`, which drags,
 * glides, jumps and momentum all go through. While held, the pointer sets the offset and
 * `LateUpdate` only measures speed; once released, `LateUpdate` spends that speed and pulls any
 * overshoot back. A new press, wheel turn or `SetOffset` kills a running glide first, so that two
 * movers don't compete.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ListLayout.h"

namespace astrion {
namespace {

// Shares kept from one step to the next.
constexpr float kGlide = 0.95f;
constexpr float kSpringBack = 0.8f;

constexpr float kGiveBeyondEnds = 0.35f;
constexpr float kWheelSpeed = 520;
constexpr float kRestingSpeed = 8;

}  // namespace

ScrollView::ScrollView(Axis axis) : content(node.AddChild("Content")), axis(axis) {
  keepsDrag = true;
  node.Add<Clip>();
  const bool vertical = axis == Axis::vertical;
  content.anchorMin = vertical ? Vec2{0, 1} : Vec2{0, 0};
  content.anchorMax = vertical ? Vec2{1, 1} : Vec2{0, 1};
  content.pivot = vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
}

float ScrollView::MaxOffset() const {
  const Vec2 excess = content.RectSize() - node.RectSize();
  return std::max(0.f, axis == Axis::vertical ? excess.y : excess.x);
}

void ScrollView::MoveTo(float value) {
  offset = value;
  content.position = axis == Axis::vertical ? Vec2{0, offset} : Vec2{-offset, 0};
}

void ScrollView::SetOffset(float value) {
  // The content's length must be current before `MaxOffset` clamps against it.
  ListLayout::ArrangeAll(content);
  glide.Kill();
  velocity = 0;
  MoveTo(std::clamp(value, 0.f, MaxOffset()));
}

void ScrollView::CentreOn(const Node& item) {
  ListLayout::ArrangeAll(content);
  // Measured through the nodes between, so that it holds while a popup around the view is scaled to nothing.
  Vec2 middle = item.LocalRect().Centre();
  for (const Node* at = &item; at != &node && at->Parent(); at = at->Parent()) {
    middle = at->TransformWithin(at->Parent()->LocalRect()) * middle;
  }
  // An item 300 below the view's centre gives -300 along a vertical axis, so the offset grows by
  // 300.
  SetOffset(offset - Along(middle - node.LocalRect().Centre()));
}

void ScrollView::GlideTo(const Node& item, float seconds) {
  const float from = offset;
  // Jumps there to learn the clamped destination from `offset`, which also stops older movement;
  // the last line puts the content back before anything is drawn.
  CentreOn(item);
  glide = TweenValue(this, from, offset, seconds, [this](float value) { MoveTo(value); });
  MoveTo(from);
}

void ScrollView::OnWheel(float notches) {
  glide.Kill();
  velocity -= notches * kWheelSpeed;
}

void ScrollView::OnPointerDown(Vec2 point) {
  glide.Kill();
  held = true;
  velocity = 0;
  lastOffset = offset;
  // The finger's place less the offset stays constant through a drag, so the content doesn't jump
  // to the finger.
  grip = Along(ToLocal(point)) - offset;
}

void ScrollView::OnDrag(Vec2 point) {
  const float wanted = Along(ToLocal(point)) - grip;
  const float within = std::clamp(wanted, 0.f, MaxOffset());
  // With a maximum of 100, a drag to 120 shows 107.
  MoveTo(within + (wanted - within) * kGiveBeyondEnds);
}

void ScrollView::LateUpdate() {
  if (held) {
    // Averages the last speed with this step's, so a finger that rests before lifting leaves
    // little momentum.
    velocity = Lerp(velocity, (offset - std::exchange(lastOffset, offset)) / Time::kStep, 0.5f);
    return;
  }
  const float moved = offset + velocity * Time::kStep;
  const float within = std::clamp(moved, 0.f, MaxOffset());
  const float beyond = moved - within;
  velocity = std::abs(velocity) < kRestingSpeed ? 0 : velocity * (beyond == 0 ? kGlide : 0.5f);
  // Each step keeps 0.8 of the overshoot, 10 becoming 8, and the last tenth is dropped so that it
  // comes to rest exactly on the end.
  MoveTo(within + (std::abs(beyond) < 0.1f ? 0 : beyond * kSpringBack));
}

}  // namespace astrion

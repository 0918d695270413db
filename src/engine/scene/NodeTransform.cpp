/*
 * Computes rectangles and transforms from anchors, pivot and the chain of parents. Nothing is
 * cached: each question climbs to the root, so a change to a node shows at once in all below it.
 * The setters run the same sums backwards.
 */
#include "engine/scene/Node.h"

namespace astrion {

Node& Node::Stretch(float left, float top, float right, float bottom) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // With left 10 and right 30 the width is 40 less than the parent's and the centre moves by -10:
  // a parent 200 wide leaves 160, from 10 to 170.
  size = {-left - right, -top - bottom};
  position = {(left - right) / 2, (bottom - top) / 2};
  return *this;
}

Vec2 Node::RectSize() const { return LocalRect().Size(); }

Rect Node::RectWithin(const Rect& parentRect) const {
  const Vec2 whole = size + (anchorMax - anchorMin) * parentRect.Size();
  // The pivot is the rectangle's origin: width 100 with pivot 0.25 spans -25 to 75.
  return {-whole * pivot, whole * (1.f - pivot)};
}

Affine Node::TransformWithin(const Rect& parentRect) const {
  const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
  return Affine::From(parentRect.min + parentRect.Size() * anchor + position, rotation, scale);
}

Affine Node::WorldTransform() const {
  struct Placed {
    Affine transform;
    Rect rect;
  };
  // Rectangle and transform come down together, so each ancestor is worked out once.
  const auto place = [](const auto& self, const Node& node) -> Placed {
    const Placed above = node.parent ? self(self, *node.parent) : Placed{};
    return {above.transform * node.TransformWithin(above.rect), node.RectWithin(above.rect)};
  };
  return place(place, *this).transform;
}

void Node::SetWorldPosition(Vec2 point) {
  // Position is counted from the anchor point, so that point is found here to be taken off below.
  const Vec2 anchorPoint = TransformWithin(ParentRect()).origin - position;
  const Vec2 local = parent ? parent->WorldTransform().Inverse() * point : point;
  position = local - (Length(ParentRect().Size()) > 0 ? anchorPoint : Vec2{});
}

// -1 where an odd number of mirrors lie on the way down to this node's children.
float Node::Handedness() const {
  // Mirroring both axes is a half turn and keeps the handedness.
  const float own = (scale.x < 0) != (scale.y < 0) ? -1.f : 1.f;
  return parent ? own * parent->Handedness() : own;
}

float Node::WorldRotation() const {
  return parent ? parent->WorldRotation() + parent->Handedness() * rotation : rotation;
}

void Node::SetWorldRotation(float degrees) {
  // Handedness is 1 or -1 and so undoes itself: under a mirrored parent at angle 0, a wanted 30 is
  // stored as -30.
  rotation = parent ? (degrees - parent->WorldRotation()) * parent->Handedness() : degrees;
}

}  // namespace astrion

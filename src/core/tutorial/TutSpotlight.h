#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace astrion {

// Lifts one object above the dark panel, and keeps the hand on it and the hint box beside it.
// They follow it rather than hang from it, so no list clips them and they outlive it.
class TutSpotlight : public Component {
 public:
  // Null lifts nothing, and leaves the hint box in the middle.
  void AddCanvas(Node* object, bool showHand);
  void RemoveCanvas();

  void LateUpdate() override;

  Ref<Node> hand;     // its origin is the fingertip
  Ref<Node> halo;     // behind the object
  Ref<Node> hintBox;  // all three share this node's space

 private:
  Rect TargetRect() const;
  Vec2 HintPosition(const Rect& around) const;

  Ref<Node> target;
  Ref<Component> lift;
  bool withHand = false;
};

}  // namespace astrion

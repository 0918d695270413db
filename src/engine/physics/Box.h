#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace astrion {

// An oriented box that follows its node. When two begin to overlap and at least one is a trigger,
// every component on both nodes gets `OnTriggerEnter`. Switching a box on while it overlaps counts.
class Box : public Component {
 public:
  Box() = default;
  explicit Box(Vec2 size, Vec2 offset = {}) : size(size), offset(offset) {}

  Vec2 size{1, 1};
  Vec2 offset;
  bool isTrigger = true;
  // Boxes of one body never meet each other.
  Ref<Node> body;

  // Maps the square from (-1, -1) to (1, 1) onto the box in the world.
  Affine Shape() const;

  void OnEnable() override;
  void OnDisable() override;

  // The first solid box that a disc in the world touches, those of one body aside.
  static Box* FindSolid(Vec2 centre, float radius, const Node* ignoredBody);
  static void ReportContacts();

 private:
  int serial = 0;  // new at every switching on, which is what makes that an entry
};

}  // namespace astrion

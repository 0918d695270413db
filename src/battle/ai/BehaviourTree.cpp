/*
 * Walks a tree of tests and actions in the order of its children, each node stopping as soon as
 * its result is settled, and makes the nodes. An action is wrapped as a test that always holds.
 */
#include "battle/ai/BehaviourTree.h"

namespace astrion {

BT_Status BT_Selector::Evaluate() const {
  for (const BT_Branch& child : lstNode) {
    if (child->Evaluate() == BT_Status::Success) return BT_Status::Success;
  }
  // An empty selector ends here and fails; an empty sequence succeeds.
  return BT_Status::Failure;
}

BT_Status BT_Sequence::Evaluate() const {
  for (const BT_Branch& child : lstNode) {
    if (child->Evaluate() == BT_Status::Failure) return BT_Status::Failure;
  }
  return BT_Status::Success;
}

namespace bt {

BT_Branch Selector(std::vector<BT_Branch> children) {
  return std::make_shared<BT_Selector>(std::move(children));
}

BT_Branch Sequence(std::vector<BT_Branch> children) {
  return std::make_shared<BT_Sequence>(std::move(children));
}

BT_Branch If(std::function<bool()> condition) {
  return std::make_shared<BT_ActionNode>(
      [condition = std::move(condition)] { return condition() ? BT_Status::Success : BT_Status::Failure; });
}

BT_Branch Do(std::function<void()> action) {
  return If([action = std::move(action)] {
    action();
    return true;
  });
}

}  // namespace bt
}  // namespace astrion

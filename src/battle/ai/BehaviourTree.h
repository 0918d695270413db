#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace astrion {

// There is no "running": every evaluation starts at the root and ends in one call.
enum class BT_Status { Success, Failure };

class BT_Node {
 public:
  virtual ~BT_Node() = default;
  virtual BT_Status Evaluate() const = 0;
};

// Nodes hold no state, so one may hang in several places of a tree.
using BT_Branch = std::shared_ptr<const BT_Node>;

class BT_ActionNode : public BT_Node {
 public:
  explicit BT_ActionNode(std::function<BT_Status()> action) : actNode(std::move(action)) {}
  BT_Status Evaluate() const override { return actNode(); }

 private:
  std::function<BT_Status()> actNode;
};

// Succeeds with the first child that does.
class BT_Selector : public BT_Node {
 public:
  explicit BT_Selector(std::vector<BT_Branch> children) : lstNode(std::move(children)) {}
  BT_Status Evaluate() const override;

 private:
  std::vector<BT_Branch> lstNode;
};

// Fails with the first child that does.
class BT_Sequence : public BT_Node {
 public:
  explicit BT_Sequence(std::vector<BT_Branch> children) : lstNode(std::move(children)) {}
  BT_Status Evaluate() const override;

 private:
  std::vector<BT_Branch> lstNode;
};

// For writing a tree down.
namespace bt {

BT_Branch Selector(std::vector<BT_Branch> children);
BT_Branch Sequence(std::vector<BT_Branch> children);
BT_Branch If(std::function<bool()> condition);
// Always succeeds.
BT_Branch Do(std::function<void()> action);

}  // namespace bt
}  // namespace astrion

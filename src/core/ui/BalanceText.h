#pragma once

#include "engine/scene/Component.h"

namespace astrion {

class Label;

enum class BalanceType { none, gold, gem, hpItem, manaItem, beanItem, stamina };

// Keeps the label of its node showing one of the `Money` counters.
class BalanceText : public Component {
 public:
  explicit BalanceText(BalanceType type) : type(type) {}

  void Awake() override;
  void OnEnable() override;

 private:
  void Show(int count);

  BalanceType type;
  Ref<Label> text;
};

}  // namespace astrion

/*
 * Ties a label to one of the player's balances. `Awake` subscribes to the counter's signal, and
 * `OnEnable` passes the stored balance to the counter's setter. The label is written from the
 * signal's handler alone. A label of type `none` is left as it is.
 */
#include "core/ui/BalanceText.h"

#include "core/progress/DataManager.h"
#include "core/progress/Money.h"
#include "core/tables/Data.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace astrion {
namespace {

// What is needed to treat all balances alike: the shown value and its signal as members of
// `Money`, its setter, and the balance on record.
struct Counter {
  int Money::*shown;
  Signal<> Money::*changed;
  void (*set)(int);
  int stored;
};

Counter CounterOf(BalanceType type) {
  const DataManager& data = *DataManager::instance;
  const Counter counters[] = {
      {&Money::gold, &Money::OnChangeGold, Money::SetGold, data.gameData.gold},
      {&Money::gem, &Money::OnChangeGem, Money::SetGem, data.gameData.gem},
      {&Money::hpItem, &Money::OnChangeHPItem, Money::SetHPItem, data.gameData.hpItem},
      {&Money::manaItem, &Money::OnChangeManaItem, Money::SetManaItem, data.gameData.manaItem},
      {&Money::beanItem, &Money::OnChangeBeanItem, Money::SetBeanItem, data.gameData.beanItem},
      {&Money::stamina, &Money::OnChangeStamina, Money::SetStamina, data.towerModeData.stamina},
  };
  // The rows must stand in the order of `BalanceType`, starting at `gold`: `gem` is one further
  // and gives index 1. `none` would give -1, so callers turn it away first.
  return counters[static_cast<int>(type) - static_cast<int>(BalanceType::gold)];
}

}  // namespace

void BalanceText::Awake() {
  text = node.Get<Label>();
  if (type == BalanceType::none) return;
  const Counter counter = CounterOf(type);
  (Money::Get().*counter.changed).Subscribe(this, [this, counter] { Show(Money::Get().*counter.shown); });
}

void BalanceText::OnEnable() {
  if (type == BalanceType::none) return;
  // Looked up anew at each enabling, because `stored` is a copy made at the time of the lookup.
  const Counter counter = CounterOf(type);
  counter.set(counter.stored);
}

void BalanceText::Show(int count) {
  text->text = std::to_string(count);
  // Stamina is shown with its maximum: 3 of 5 reads "3/5".
  if (type == BalanceType::stamina) text->text += "/" + std::to_string(Data::towerData.maxStamina);
}

}  // namespace astrion

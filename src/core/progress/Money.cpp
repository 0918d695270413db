/*
 * Passes new balances to the labels: a setter overwrites its counter in the shared Money object
 * and then emits the matching signal.
 */
#include "core/progress/Money.h"

#include "engine/base/PerRun.h"

namespace astrion {
namespace {

// The value is in place before the signal goes out, so a subscriber that reads the counter sees
// the new number. It emits even when the value has not changed.
void Write(int& counter, Signal<>& changed, int value) {
  counter = value;
  changed.Emit();
}

}  // namespace

Money& Money::Get() { return PerRun<Money>(); }

void Money::SetLevelHero(int value) { Write(Get().levelHero, Get().OnChangeLevelHero, value); }
void Money::SetGold(int value) { Write(Get().gold, Get().OnChangeGold, value); }
void Money::SetGem(int value) { Write(Get().gem, Get().OnChangeGem, value); }
void Money::SetHPItem(int value) { Write(Get().hpItem, Get().OnChangeHPItem, value); }
void Money::SetManaItem(int value) { Write(Get().manaItem, Get().OnChangeManaItem, value); }
void Money::SetBeanItem(int value) { Write(Get().beanItem, Get().OnChangeBeanItem, value); }
void Money::SetStamina(int value) { Write(Get().stamina, Get().OnChangeStamina, value); }

}  // namespace astrion

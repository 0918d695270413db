#pragma once

#include "engine/base/Signal.h"

namespace astrion {

// What the balance labels show. The progress itself is in `DataManager`, which writes these as it changes.
struct Money {
  static Money& Get();

  int levelHero = 0, gold = 0, gem = 0, hpItem = 0, manaItem = 0, beanItem = 0, stamina = 0;
  Signal<> OnChangeLevelHero, OnChangeGold, OnChangeGem, OnChangeHPItem, OnChangeManaItem, OnChangeBeanItem,
      OnChangeStamina;

  // Each writes its counter and then tells the subscribers.
  static void SetLevelHero(int value);
  static void SetGold(int value);
  static void SetGem(int value);
  static void SetHPItem(int value);
  static void SetManaItem(int value);
  static void SetBeanItem(int value);
  static void SetStamina(int value);
};

}  // namespace astrion

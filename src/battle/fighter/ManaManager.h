#pragma once

#include <array>

#include "battle/fighter/FighterEnums.h"
#include "engine/scene/Component.h"

namespace astrion {

class HeroControl;

// A fighter's mana: what its skills cost, what combos and powering up bring in.
class ManaManager : public Component {
 public:
  void Init(HeroControl* hero);
  void GetMana();
  // Adds `value`, up to the maximum.
  void UpdateMana(float value);

  // Asking is paying: the cost is taken when the answer is yes.
  bool CheckEnoughManaOfSkill(ManaOfSkill skill);
  // The same question without the payment.
  bool CheckEnoughMana_AI(ManaOfSkill skill) const { return subManaOfSkill[IndexOf(skill)] <= curMana; }
  bool CheckNotMaxMana() const { return curMana < maxMana; }
  bool CheckManaTooLow() const { return Fraction() < 0.35f; }
  bool CheckManaLow() const { return Fraction() < 0.7f; }
  bool CheckManaTooMany() const { return Fraction() >= 0.8f; }
  float Fraction() const { return curMana / maxMana; }

  void AddManaPercentFromAtk();
  void PowerUpdating();
  void BuffMana_ByManaItem() { UpdateMana(maxMana * 0.5f); }
  void BuffMana_ByBeanItem() { UpdateMana(maxMana * 0.7f); }
  void BuffManaRevival();

  Ref<HeroControl> _Hero;
  std::array<float, kManaSkillCount> subManaOfSkill{};  // the defence's cost is that of one step
  std::array<bool, kManaSkillCount> disableButtons{};
  std::array<float, 3> addManaFromAtk{};  // by hit of the combo
  float curMana = 0;
  float maxMana = 0;
  float manaBuffWhenPower = 9;  // percent of the maximum a second
  float curManaBuff = 0;        // the same as an amount a step
};

}  // namespace astrion

/*
 * Builds the tree that chooses the opponent's next state. The root goes through six situations in
 * order and stops at the first that reaches a Pick, which hands the state to Choose. A Draw leaves
 * its result in ai_randomCaseState, where the Drew nodes after it look, so a Draw has to stand
 * before them in its sequence. The last situation ends in a plain attack when nothing else fits,
 * so an evaluation never ends without a choice.
 */
#include <span>

#include "battle/ai/AIController.h"
#include "battle/fighter/HeroControl.h"
#include "battle/fighter/ManaManager.h"
#include "engine/base/Random.h"

namespace astrion {

using namespace bt;

// Writes down the opponent's tree. Its leaves outlive the builder, so they hold on to the controller alone.
class AIController::TreeBuilder {
 public:
  // Needs _Hero to be set. The leaves refer to this very fighter, so the tree has to be built
  // again if the controller gets another, and must not be evaluated after the fighter is gone.
  explicit TreeBuilder(AIController& ai) : ai(ai), self(*ai._Hero) {}

  BT_Branch Root() const {
    return Selector({AnswerAnAttack(), SpendSpareMana(), ChargeWhileTargetReels(), DashPastAGuard(),
                     FightAtCloseRange(), FightFromAfar()});
  }

 private:
  using enum AI_State;

  // A choice, and the draws out of a thousand that fall to it.
  struct Share {
    AI_State choice;
    int draws;
  };
  static constexpr Share RandomCase_01[]{{skill_6_defence, 250}, {attack, 750}};
  static constexpr Share RandomCase_02[]{
      {skill_2, 100}, {skill_3, 100}, {skill_4, 200}, {skill_5, 200}, {attack, 400}};
  static constexpr Share RandomCase_03[]{
      {skill_2, 150}, {skill_3, 100}, {skill_4, 150}, {skill_5, 150}, {attack, 450}};
  static constexpr Share RandomCase_04[]{{attack, 500}, {skill_1_power, 500}};
  // Shares may add up to less than 1000. A draw of 300 or more changes nothing here, so charging
  // can still follow if an earlier draw had chosen it.
  static constexpr Share RandomCase_05[]{{skill_1_power, 300}};
  static constexpr Share RandomCase_06[]{{skill_7_dash, 300}};
  static constexpr Share RandomCase_07[]{{skill_2, 200}, {skill_3, 200}, {skill_4, 300}, {skill_5, 300}};

  BT_Branch AnswerAnAttack() const {
    const BT_Branch guard =
        Sequence({Drew(skill_6_defence), Ready(CoolDownState::skill_6_Defence), EnemyUseNormalAttack(),
                  Affords(ManaOfSkill::skill_6_Defence), Pick(skill_6_defence)});
    // Once the target is near this cannot fail, because an attack takes the place of a guard that
    // was not drawn, is cooling down, is not needed or costs too much. The far branch is reached
    // only beyond a distance of 8.
    const BT_Branch near =
        Sequence({NearDistanceToEnemy(), Draw(RandomCase_01), Selector({guard, Pick(attack)})});
    const BT_Branch far = Sequence({Draw(RandomCase_02), Selector({DrawnSkill(), Pick(attack)})});
    return Sequence({EnemyAttacking(), Selector({near, far})});
  }

  BT_Branch SpendSpareMana() const {
    return Sequence(
        {Mana(&ManaManager::CheckManaTooMany), Draw(RandomCase_07), Selector({DrawnSkill(), Pick(attack)})});
  }

  BT_Branch ChargeWhileTargetReels() const {
    return Sequence({TargetIn(HeroState::hit_1), Draw(RandomCase_05), Drew(skill_1_power),
                     Mana(&ManaManager::CheckManaLow), Pick(skill_1_power)});
  }

  BT_Branch DashPastAGuard() const {
    return Sequence({TargetIn(HeroState::skill_6_defence), Draw(RandomCase_06), Drew(skill_7_dash),
                     Affords(ManaOfSkill::skill_7_Dash), Pick(skill_7_dash)});
  }

  BT_Branch FightAtCloseRange() const {
    // Skill 5 is tried before skill 4, and the retreat, which turns into charging, is picked
    // without asking for mana or a cooldown.
    const BT_Branch giveUpTheChase =
        Sequence({CountFollowTooMuch(), Selector({Cast(skill_5), Cast(skill_4), Pick(moveBackToPower)})});
    return Sequence({NearDistanceToEnemy(), Selector({giveUpTheChase, Pick(attack)})});
  }

  BT_Branch FightFromAfar() const {
    // This second draw overwrites the first, so DrawnSkill has to be tried before it.
    const BT_Branch charge = Sequence(
        {Draw(RandomCase_04), Drew(skill_1_power), Mana(&ManaManager::CheckManaTooLow), Pick(skill_1_power)});
    return Sequence({Draw(RandomCase_03), Selector({DrawnSkill(), charge, Pick(attack)})});
  }

  // The two great skills wait while the target's close-up may come.
  BT_Branch DrawnSkill() const {
    const BT_Branch noCloseUp = EnemyNotUseSkillHaveSlowMotion();
    return Selector({Sequence({Drew(skill_2), noCloseUp, Cast(skill_2)}),
                     Sequence({Drew(skill_3), noCloseUp, Cast(skill_3)}),
                     Sequence({Drew(skill_4), Cast(skill_4)}),  //
                     Sequence({Drew(skill_5), Cast(skill_5)})});
  }

  BT_Branch Cast(AI_State skill) const {
    // Counts from skill_2, so skill_4 gives 2. Only skill_2 to skill_5 may be passed: an earlier
    // state would wrap round below zero.
    const std::size_t slot = IndexOf(skill) - IndexOf(skill_2);
    return Sequence({Ready(CoolDownOfSkill(slot)), Affords(CostOfSkill(slot)), Pick(skill)});
  }

  // A draw that falls to no share leaves the last choice standing.
  BT_Branch Draw(std::span<const Share> shares) const {
    return Do([&ai = ai, shares] {
      int draw = Random::Range(0, 1000);
      for (const Share& share : shares) {
        // Each share is taken off until the draw falls below zero. With RandomCase_01, 249 becomes
        // -1 and gives the guard, while 300 becomes 50, then -700, and gives the attack.
        if ((draw -= share.draws) >= 0) continue;
        ai.ai_randomCaseState = share.choice;
        return;
      }
    });
  }

  BT_Branch Drew(AI_State choice) const {
    return If([&ai = ai, choice] { return ai.ai_randomCaseState == choice; });
  }

  // Belongs last in a sequence: a failure after it would send the selector on with the state
  // already chosen.
  BT_Branch Pick(AI_State state) const {
    return Do([&ai = ai, state] { ai.Choose(state); });
  }

  BT_Branch Ready(CoolDownState skill) const {
    return If([&ai = ai, skill] { return ai.IsReady(skill); });
  }

  BT_Branch Affords(ManaOfSkill skill) const {
    return If([&ai = ai, skill] { return ai.CanPay(skill); });
  }

  BT_Branch Mana(bool (ManaManager::*check)() const) const {
    return If([&self = self, check] { return (*self._Mana.*check)(); });
  }

  BT_Branch NearDistanceToEnemy() const {
    return If([&self = self] { return self.DistanceToEnemy() <= 8; });
  }

  template <class... States>
  BT_Branch TargetIn(States... states) const {
    return If([&self = self, states...] { return self.target->IsInAny(states...); });
  }

  BT_Branch EnemyAttacking() const {
    return TargetIn(HeroState::atk_1, HeroState::atk_2, HeroState::atk_3, HeroState::skill_2,
                    HeroState::skill_3, HeroState::skill_4, HeroState::skill_5);
  }

  BT_Branch EnemyNotUseSkillHaveSlowMotion() const {
    return If([&self = self] { return !self.target->CheckIsSkill_2(); });
  }

  // A guard raised on this ground is lowered as soon as the combo ends.
  BT_Branch EnemyUseNormalAttack() const {
    return If([&ai = ai, &self = self] {
      const bool threatens = ai.IsTargetInCombo() || self.target->heroState == HeroState::moveForward ||
                             self.DistanceToEnemy() <= ai_minDistanceAtkNear;
      if (threatens) ai.isDefenceSkill = false;
      return threatens;
    });
  }

  // A success uses the count up, so two misses buy one change of tactics, and asking twice would
  // give different answers.
  BT_Branch CountFollowTooMuch() const {
    return If([&ai = ai] {
      if (ai.ai_CountFollow < 2) return false;
      ai.ai_CountFollow = 0;
      return true;
    });
  }

  AIController& ai;
  HeroControl& self;
};

void AIController::AI_Init() { root = TreeBuilder(*this).Root(); }

}  // namespace astrion

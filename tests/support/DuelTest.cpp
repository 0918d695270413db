/*
 * Sets up a repeatable duel between two named fighters and drives their moves. `StartDuel` comes
 * first; `Stage` then resets places, health, mana and recorded sounds, so a test can measure one
 * exchange at a time.
 */
#include "support/DuelTest.h"

#include "core/flow/Controller.h"
#include "core/tables/Roster.h"

namespace astrion {

void DuelTest::StartDuel(std::string_view hero, std::string_view enemy) {
  const auto heroId = std::ranges::find(Roster::heroes, hero) - Roster::heroes.begin();
  Boot(Veteran().Party(static_cast<int>(heroId)));
  // Replaced after the boot has created the controller and before the match starts, which asks for
  // enemy 0 and so gets this template.
  Controller::instance->prefEnemy[0] = Template::Load("Fighters/" + std::string(enemy));
  Battles::Story(*driver, 2, ModeState::easy, {0});
  WaitForState(StoryModeState::playing);
  Pacify();
  ASSERT_EQ(ClassName(Player()), hero);
  ASSERT_EQ(ClassName(Enemy()), enemy);
}

void DuelTest::Stage(Vec2 player, Vec2 enemy) {
  Settle();
  Player().node.position = player;
  Enemy().node.position = enemy;
  // Runs after both positions are set, since each fighter turns towards where the other stands.
  for (HeroControl* fighter : {&Player(), &Enemy()}) {
    fighter->_HP->curHP = fighter->_HP->maxHP = kTough;
    fighter->_Mana->UpdateMana(fighter->_Mana->maxMana);
    fighter->HeroLookAtEnemy();
  }
  Heard();
}

void DuelTest::Settle() {
  WaitUntil([] { return Player().heroState == HeroState::idle && Enemy().heroState == HeroState::idle; }, 5);
}

void DuelTest::Combo(HeroControl& fighter) {
  // Asks for an attack on every check until the third swing has begun; `Settle` then waits for it
  // to finish.
  const auto swingToTheLast = [&] {
    fighter.Attack();
    return fighter.CheckIsAtk_3();
  };
  WaitUntil(swingToTheLast, 3);
  Settle();
}

void DuelTest::Cast(HeroControl& fighter, int skill) {
  // Skill 2 is entry 0 and skill 5 entry 3; for other numbers `at` throws.
  constexpr std::array kCommands{&HeroControl::Skill_2, &HeroControl::Skill_3, &HeroControl::Skill_4,
                                 &HeroControl::Skill_5};
  (fighter.*kCommands.at(skill - 2))();
}

void DuelTest::ExpectAt(const HeroControl& fighter, Vec2 place, float within) {
  const Vec2 at = fighter.Position();
  EXPECT_LE(Distance(at, place), within) << "at " << at.x << ", " << at.y;
}

}  // namespace astrion

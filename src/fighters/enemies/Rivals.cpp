/*
 * Quadruples PlayerTut's maximum health once the base Init has run, then fills current health to
 * match.
 */
#include "fighters/enemies/Rivals.h"

#include "battle/fighter/HPManager.h"

namespace astrion {

void PlayerTut::Init(GameManager* game, GameOutput* output, HeroType side, int id) {
  EnemyFighter::Init(game, output, side, id);
  _HP->maxHP *= 4;
  _HP->curHP = _HP->maxHP;
}

}  // namespace astrion

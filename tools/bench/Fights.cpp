/*
 * Keeps the current match going for as long as a measurement needs, and ends a fighter's life on
 * demand. The topping up hangs on the driver's `beforeFrame`, so `GameManager::instance` must
 * already be the match to be measured.
 */
#include "bench/Fights.h"

#include "battle/fighter/HPManager.h"
#include "battle/fighter/HeroControl.h"
#include "battle/fighter/ManaManager.h"
#include "battle/match/StoryMode.h"
#include "playtest/Driver.h"

namespace astrion::bench {

void KeepFightBusy(Driver& driver) {
  driver.SetBot(true);
  GameManager* game = GameManager::instance;
  driver.beforeFrame.Subscribe(game, [game] {
    if (auto* story = dynamic_cast<StoryMode*>(game)) story->time = 100;
    for (HeroControl* fighter : {game->_Player.Get(), game->_Enemy.Get()}) {
      // The dead are left alone, or a fighter felled by `KnockOut` would be given health again.
      if (fighter->isDead) continue;
      fighter->_HP->maxHP = 100'000'000;
      fighter->_HP->curHP = fighter->_HP->maxHP / 2;
      fighter->_Mana->curMana = fighter->_Mana->maxMana;
    }
  });
}

void KnockOut(HeroControl& fighter) {
  // Immortality is lifted first so that it can't stand in the way of the blow.
  fighter._HP->SetImmortal(false);
  fighter._HP->SubHP(fighter._HP->curHP);
}

bool IsPlaying() { return GameManager::instance->gameState == StoryModeState::playing; }

}  // namespace astrion::bench

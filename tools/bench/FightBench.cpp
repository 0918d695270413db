#include <benchmark/benchmark.h>

#include "battle/fighter/HPManager.h"
#include "battle/fighter/HeroControl.h"
#include "battle/fighter/ManaManager.h"
#include "battle/match/StoryMode.h"
#include "engine/time/Time.h"
#include "playtest/Battles.h"
#include "playtest/Driver.h"

namespace astrion {
namespace {

// The bot against a late opponent. Health, mana and time are topped up, so the fight never slackens or ends.
void StepOfBusyFight(benchmark::State& state) {
  Driver driver({});
  Battles::Story(driver, 30, ModeState::hard);
  driver.SetBot(true);
  driver.Step(3);

  auto& game = static_cast<StoryMode&>(*GameManager::instance);
  for (HeroControl* fighter : {game._Player.Get(), game._Enemy.Get()}) fighter->_HP->maxHP = 1'000'000;
  std::size_t sounds = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (HeroControl* fighter : {game._Player.Get(), game._Enemy.Get()}) {
      fighter->_HP->curHP = fighter->_HP->maxHP / 2;
      fighter->_Mana->curMana = fighter->_Mana->maxMana;
    }
    game.time = 100;
    driver.Frame();
    sounds += driver.TakeEvents().size();
  }
  // Shows that it really was busy.
  state.counters["soundsPerGameSecond"] = {static_cast<double>(sounds) * Time::kStepsPerSecond,
                                           benchmark::Counter::kAvgIterations};
  if (game.gameState != StoryModeState::playing) state.SkipWithError("the fight ended");
}
BENCHMARK(StepOfBusyFight)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace astrion

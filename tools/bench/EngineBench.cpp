/*
 * Times one engine step over an otherwise empty scene, with a given number of nodes each carrying
 * a scale tween.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Tween.h"

namespace astrion {
namespace {

void StepWithTweens(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < state.range(); ++i) TweenScale(Scenes::Root().AddChild(), 2, 1).PingPong();
  for ([[maybe_unused]] auto _ : state) engine.Step();
}
// Zero tweens give the bare step, so the difference divided by 100 is the cost of one tween.
BENCHMARK(StepWithTweens)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace astrion

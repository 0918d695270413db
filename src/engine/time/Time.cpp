/*
 * Counts fixed steps and adds up scaled time, both moved on by BeginFrame.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/base/PerRun.h"

namespace astrion::Time {
namespace {

struct FrameClock {
  float scale = 1;
  double elapsed = 0;
  std::int64_t frame = 0;
};

}  // namespace

float Scale() { return PerRun<FrameClock>().scale; }
void SetScale(float scale) { PerRun<FrameClock>().scale = std::max(scale, 0.f); }
double Elapsed() { return PerRun<FrameClock>().elapsed; }
// Computed from the frame count, so no rounding error builds up: frame 90 gives 1.5.
double UnscaledElapsed() { return static_cast<double>(Frame()) / kStepsPerSecond; }
std::int64_t Frame() { return PerRun<FrameClock>().frame; }

void BeginFrame() {
  auto& clock = PerRun<FrameClock>();
  ++clock.frame;
  // Summed step by step, because the scale may differ from frame to frame.
  clock.elapsed += static_cast<double>(clock.scale) / kStepsPerSecond;
}

}  // namespace astrion::Time

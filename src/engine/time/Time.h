#pragma once

#include <cstdint>

// Frame time. The game steps at a fixed rate, whatever the display does.
namespace astrion::Time {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStep = 1.f / kStepsPerSecond;

// 0 stops scaled time, from the moment it is set.
float Scale();
void SetScale(float scale);

inline float Delta() { return kStep * Scale(); }
inline float UnscaledDelta() { return kStep; }

// Seconds since the run began.
double Elapsed();
double UnscaledElapsed();
std::int64_t Frame();

void BeginFrame();

}  // namespace astrion::Time

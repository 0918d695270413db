/*
 * Moves the wheel by evaluating a motion curve at the elapsed time and adding the distance to the
 * starting angle. `spinIndex` turns a sector into an offset, `spinAngle` stretches the curve to
 * cover it, and `Update` advances until `time` passes `duration`. The mark is placed on the first
 * update after that.
 */
#include "meta/wheel/SpinEngine.h"

#include <cmath>
#include <numeric>

#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace astrion {
namespace {

constexpr float kTurn = 360;

}  // namespace

float SpinEngine::SequenceCurve::getDistance(float seconds) const {
  float start = 0, covered = 0;
  for (const Curve& segment : curves) {
    // A finished segment counts with its full distance; past the last one the total is returned,
    // so the wheel stays at rest.
    if (start + segment.duration > seconds) return covered + segment.getDistance(seconds - start);
    start += segment.duration;
    covered += segment.distance;
  }
  return covered;
}

float SpinEngine::SequenceCurve::Total(float Curve::*measure) const {
  float total = 0;
  for (const Curve& segment : curves) total += segment.*measure;
  return total;
}

void SpinEngine::SequenceCurve::Scale(float timeScale, float distanceScale) {
  for (Curve& segment : curves) {
    segment.duration *= timeScale;
    segment.distance *= distanceScale;
  }
}

void SpinEngine::Awake() { backupCurve = curve; }

float SpinEngine::Sector() const { return kTurn / static_cast<float>(divideNumber); }

float SpinEngine::spinIndex(int index) {
  if (!isSpinAvailable()) return 0;
  mark->SetActive(false);
  isMarkDue = true;
  // Somewhere near the middle, so that there is never any doubt about the sector.
  const float rest = (Random::Range(0.3f, 0.7f) + static_cast<float>(index) - 0.5f) * Sector();
  // `remainder` gives the shortest way round, from -180 to 180, so a spin is lengthened or
  // shortened by half a turn at most.
  return spinAngle(std::remainder(rest - node.rotation, kTurn));
}

float SpinEngine::spinAngle(float offsetAngle) {
  if (!isSpinAvailable()) return 0;
  const float totalDistance = backupCurve.Total(&Curve::distance);
  // For a curve of 1440 degrees and an offset of 90 this is 1.0625. Scaling time and distance
  // alike keeps the wheel's speed unchanged.
  const float stretch = (totalDistance + offsetAngle) / totalDistance;
  // Starts from the untouched copy, or the stretches of successive spins would multiply.
  curve = backupCurve;
  curve.Scale(stretch, stretch);
  time = 0;
  angleOffset = node.rotation;
  duration = curve.Total(&Curve::duration);
  return duration;
}

void SpinEngine::Update() {
  if (isSpinAvailable()) return PlaceMark();
  TurnTo(time + Time::Delta());
}

void SpinEngine::Settle() {
  // One second past the end, because `isSpinAvailable` needs `time` to be strictly greater than
  // `duration`.
  if (!isSpinAvailable()) TurnTo(duration + 1);
}

void SpinEngine::OnDisable() {
  Settle();
  isMarkDue = false;
  if (mark) mark->SetActive(false);
}

void SpinEngine::TurnTo(float seconds) {
  time = seconds;
  node.rotation = std::fmod(angleOffset + curve.getDistance(time), kTurn);
}

void SpinEngine::PlaceMark() {
  if (!std::exchange(isMarkDue, false)) return;
  // The signed distance from the nearest sector centre: a rotation of 95 with sectors of 45 gives
  // 5.
  mark->rotation = std::remainder(node.rotation, Sector());
  mark->SetActive(true);
}

int SpinEngine::getRandomIndex(std::span<const float> ratio) {
  const float draw = Random::Range(0.f, std::accumulate(ratio.begin(), ratio.end(), 0.f));
  const int last = static_cast<int>(ratio.size()) - 1;
  float reached = 0;
  for (int index = 0; index < last; ++index) {
    reached += ratio[index];
    if (draw <= reached) return index;
  }
  // The last index needs no comparison, so rounding in the sum cannot leave a draw without a
  // result. An empty list gives -1.
  return last;
}

}  // namespace astrion

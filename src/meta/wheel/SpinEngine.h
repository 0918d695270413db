#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/KeyCurve.h"

namespace astrion {

// Turns its node along a motion curve, stretched for each spin so that it rests in the sector asked for.
// Sector i is under the pointer when the node is turned by i sectors.
class SpinEngine : public Component {
 public:
  struct Curve {
    float getDistance(float seconds) const { return distance * curve.Evaluate(seconds / duration); }

    float duration = 0;
    float distance = 0;  // degrees
    KeyCurve curve;      // the share of the distance for a share of the time
  };

  // Segments played one after another.
  struct SequenceCurve {
    float getDistance(float seconds) const;
    float Total(float Curve::*measure) const;
    void Scale(float timeScale, float distanceScale);

    std::vector<Curve> curves;
  };

  // Each returns how long the spin will last, or 0 when the wheel is still turning.
  float spinIndex(int index);
  float spinAngle(float offsetAngle);
  bool isSpinAvailable() const { return time > duration; }
  // Ends a spin at once, where it would have come to rest.
  void Settle();

  // A pick by weight, for a wheel that has no table of its own.
  static int getRandomIndex(std::span<const float> ratio);
  int getRandomIndex() const { return getRandomIndex(divideRatio); }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  int divideNumber = 8;
  std::vector<float> divideRatio{20, 20, 10, 10, 8, 8, 6, 4};
  SequenceCurve curve;  // must cover a whole number of turns
  Ref<Node> mark;       // lights the sector that the wheel rests on

 private:
  float Sector() const;
  void TurnTo(float seconds);
  void PlaceMark();

  SequenceCurve backupCurve;
  float time = 1, duration = 0;
  float angleOffset = 0;  // where the spin began
  bool isMarkDue = false;
};

}  // namespace astrion

#pragma once

#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace astrion {

class HeroControl;

// A plain player for any match. It works the on-screen controls by their keys, so it can do nothing that a
// finger could not, and draws its own random numbers, so it never changes the game's.
class Bot {
 public:
  explicit Bot(std::uint64_t seed) : rng(seed) {}

  // Call it before every frame.
  void Play();
  void LetGo();

 private:
  void Decide(const HeroControl& me, const HeroControl& foe);
  bool KeepsHolding(const HeroControl& me);
  bool TriesToBlock(const HeroControl& me, const HeroControl& foe);
  bool TriesSkill(const HeroControl& me);
  bool Chance(int percent) { return rng.Range(0, 100) < percent; }

  void Hold(char key, int thoughts);
  void Steer(Vec2 direction);

  Rng rng;
  int framesToThought = 0;
  char heldKey = 0;
  int thoughtsToRelease = 0;
  bool isSteering = false;
};

}  // namespace astrion

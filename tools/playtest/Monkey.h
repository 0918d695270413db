#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Random.h"
#include "playtest/Watch.h"

namespace astrion {

class Driver;
class GameManager;
class Touchables;

// A player without a plan: it taps, holds and drags, switches apps, spoils ads and changes the clock.
// It prefers what it has tried least, and draws its own random numbers, so a seed replays it exactly.
class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed) : driver(driver), rng(seed) {}

  // Goes on from where it last stopped, and leaves the focus, the ads and the bot as it found them.
  // What the watch finds wrong ends it with a `Refusal`.
  void Play(double seconds);

  Watch watch;
  std::map<std::string, int> presses;  // by handler

 private:
  // How a match is fought: the careless ways are what loses one.
  enum class Temper { skilled, meddling, mashing, idle };

  struct Finger {
    int id;
    Vec2 point, drift;
    int framesLeft;
  };

  void Frame();
  void LetGo();
  void MoveFingers();
  void Act();
  void Fight();
  void Meddle();
  void PressAControl();
  float Appeal(const std::string& handler);
  void Touch(const Touchables& stage, Vec2 point, int frames, Vec2 drift = {});
  Vec2 AnyPoint();
  bool OneIn(int times) { return rng.Range(0, times) == 0; }

  Driver& driver;
  Rng rng;
  std::vector<Finger> fingers;
  int touches = 0;
  int framesToAct = 0, framesAway = 0;
  bool wantsBattle = false;
  Ref<GameManager> match;
  Temper temper = Temper::skilled;
};

}  // namespace astrion

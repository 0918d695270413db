#pragma once

#include <vector>

#include "core/flow/Flow.h"

namespace astrion {

// How a number of fights went. All but the counts are means.
struct TrialResult {
  int fights = 0, wins = 0;
  int timeouts = 0;
  double seconds = 0;  // on the match's clock, to the last knock-out
  double health = 0;   // the party's share of it at the end; a lost fight leaves none
  double kills = 0;

  TrialResult& operator+=(const TrialResult& other);
};

// One fight for the bot, each time in a new game: no items, no revival and no win streak.
struct Trial {
  enum class Mode { story, tower, endless, tutorial };

  Mode mode = Mode::story;
  int level = 1;  // or floor
  ModeState difficulty = ModeState::easy;
  std::vector<int> enemies = {};  // in place of the story level's own
  std::vector<int> party{0};
  int heroLevel = 1;
  bool hasEvenStats = false;  // every hero gets hero 0's, which leaves its moves to tell it apart
  bool isIdle = false;        // the player does nothing

  // The party that a story level is made for, at that level: hero 0 for the first half, and then three.
  static Trial AtPar(int level);

  // Once for each of so many seeds.
  TrialResult Run(int seeds, int firstSeed = 1) const;
};

}  // namespace astrion

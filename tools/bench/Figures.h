#pragma once

#include <string_view>

namespace astrion::bench {

// In milliseconds. On a busy machine the processor's times are the ones to trust.
struct Times {
  double wall = 0;
  double processor = 0;   // of all the threads, software OpenGL's among them
  double mainThread = 0;  // its share of that

  static Times Now();
  Times operator-(const Times& other) const;
  Times& operator+=(const Times& other);
  void KeepLeast(const Times& other);
};

class Stopwatch {
 public:
  Times Elapsed() const { return Times::Now() - start; }

 private:
  Times start = Times::Now();
};

// Prints each figure beside its budget as soon as it is known.
class Figures {
 public:
  // Whatever else the machine does only adds time, so each measurement is repeated and the best counts.
  int runs = 3;
  bool isDetailed = false;

  void Check(std::string_view what, double value, double budget, std::string_view unit,
             std::string_view note = {});
  // A figure with no budget.
  void Show(std::string_view what, double value, std::string_view unit, std::string_view note = {}) const;
  int Misses() const { return misses; }

 private:
  int misses = 0;
};

void MeasureFrames(Figures& figures);
void MeasureHitches(Figures& figures);
void MeasureOpenings(Figures& figures);
void MeasureStartUp(Figures& figures);
void MeasureFootprint(Figures& figures);
void MeasureLoop(Figures& figures);

// What `MeasureStartUp` and `MeasureFootprint` run in fresh processes. Each ends by printing its peak memory.
void ShowFirstPicture();
void VisitEverything();

}  // namespace astrion::bench

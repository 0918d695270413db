/*
 * Reads the system's clocks in milliseconds and prints measured figures, counting those over
 * budget. `Times` does its arithmetic field by field, so differences and sums keep wall, processor
 * and main thread time apart.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <fmt/format.h>

namespace astrion::bench {
namespace {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  // Two seconds and 500,000,000 nanoseconds make 2500.
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void Print(std::string_view what, double value, std::string_view unit, std::string_view verdict,
           std::string_view note) {
  fmt::print("{:<42}{:>8.2f} {:<3}{:<19}{}\n", what, value, unit, verdict, note);
  std::fflush(stdout);
}

}  // namespace

Times Times::Now() {
  // The clocks are read one after another, so the three values are a hair apart.
  return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_PROCESS_CPUTIME_ID),
          Milliseconds(CLOCK_THREAD_CPUTIME_ID)};
}

Times Times::operator-(const Times& other) const {
  return {wall - other.wall, processor - other.processor, mainThread - other.mainThread};
}

Times& Times::operator+=(const Times& other) {
  return *this = {wall + other.wall, processor + other.processor, mainThread + other.mainThread};
}

// Each field keeps its own least value, so the result may mix several runs.
void Times::KeepLeast(const Times& other) {
  *this = {std::min(wall, other.wall), std::min(processor, other.processor),
           std::min(mainThread, other.mainThread)};
}

void Figures::Check(std::string_view what, double value, double budget, std::string_view unit,
                    std::string_view note) {
  // A value equal to its budget is still within it.
  const bool isMet = value <= budget;
  if (!isMet) ++misses;
  Print(what, value, unit, fmt::format("of {:<5g} {}", budget, isMet ? "ok" : "MISSED"), note);
}

void Figures::Show(std::string_view what, double value, std::string_view unit, std::string_view note) const {
  Print(what, value, unit, "", note);
}

}  // namespace astrion::bench

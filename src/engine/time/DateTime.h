#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace astrion {

// A local date and time within the years 1 to 9999. Arithmetic stops at those ends.
class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 1'000'000;

  DateTime() = default;
  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromTicks(std::int64_t ticks);
  static DateTime FromSeconds(double seconds);
  // Reads "2026-03-10T12:00:00".
  static std::optional<DateTime> Parse(const std::string& text);

  // The present moment, by the wall clock that the engine was given.
  static DateTime Now();

  // Counted from the first midnight of year 1.
  std::int64_t Ticks() const { return ticks; }
  double TotalSeconds() const { return SecondsSince({}); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  // The midnight that began this day.
  DateTime Date() const;
  std::string ToString() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
  double SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
  }

  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t ticks = 0;
};

// Where the date and time come from: the system in the game, a simulation in the tools and tests.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual DateTime Local() const = 0;
  // Seconds since 1970-01-01 UTC.
  virtual double UnixSeconds() const = 0;

  static const WallClock& System();
  static const WallClock& Current();
  static void Use(const WallClock& clock);
};

// A clock that moves only when it is told to, in a place without time zones.
class ManualClock : public WallClock {
 public:
  explicit ManualClock(DateTime now) : now(now) {}
  DateTime Local() const override { return now; }
  double UnixSeconds() const override { return now.SecondsSince(DateTime::Of(1970, 1, 1)); }

  DateTime now;
};

}  // namespace astrion

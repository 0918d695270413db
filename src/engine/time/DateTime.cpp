/*
 * Holds a moment as one count of microseconds since the first midnight of year 1, and derives
 * year, month, day and hour from it on demand. Whatever builds a moment from numbers ends in
 * FromTicks, which clamps the count to the supported years. The present moment comes from a
 * replaceable clock, the system's until Use names another.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <fmt/core.h>

#include "engine/base/PerRun.h"

namespace astrion {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerDay = 86400 * DateTime::kTicksPerSecond;
constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year{10000} / 1 / 1;
// The last microsecond of year 9999, so that Year never needs five digits.
constexpr std::int64_t kLastTick = (kDayAfterLast - kFirstDay).count() * kTicksPerDay - 1;

chrono::year_month_day Civil(std::int64_t ticks) { return kFirstDay + chrono::days{ticks / kTicksPerDay}; }

struct SystemClock : WallClock {
  DateTime Local() const override {
    // The clock is read once, so the whole second and the fraction added below belong to the same
    // instant.
    const double now = UnixSeconds();
    const auto whole = static_cast<std::time_t>(now);
    std::tm t{};
    localtime_r(&whole, &t);
    return DateTime::Of(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec)
        .AddSeconds(now - std::floor(now));
  }

  double UnixSeconds() const override {
    return chrono::duration<double>(chrono::system_clock::now().time_since_epoch()).count();
  }
};

struct ClockInUse {
  const WallClock* clock = &WallClock::System();
};

}  // namespace

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
  // A day beyond the month's end runs on into the next month: 30 February 2026 becomes 2 March.
  // The month itself must be 1 to 12, as the conversion gives no defined result otherwise.
  const chrono::sys_days date = chrono::year{year} / month / day;
  return FromTicks((date - kFirstDay).count() * kTicksPerDay)
      .AddSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
  DateTime moment;
  moment.ticks = std::clamp<std::int64_t>(ticks, 0, kLastTick);
  return moment;
}

DateTime DateTime::FromSeconds(double seconds) { return DateTime{}.AddSeconds(seconds); }

std::optional<DateTime> DateTime::Parse(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6)
    return std::nullopt;
  if (mo < 1 || mo > 12) return std::nullopt;
  const DateTime moment = Of(y, mo, d, h, mi, s);
  // Writing the moment back and comparing catches what sscanf and Of let through:
  // "2026-02-30T00:00:00" returns as 2 March and is refused, as are trailing characters and
  // missing zeros.
  return moment.ToString() == text ? std::optional(moment) : std::nullopt;
}

DateTime DateTime::Now() { return WallClock::Current().Local(); }

int DateTime::Year() const { return static_cast<int>(Civil(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(ticks % kTicksPerDay / kTicksPerSecond / 3600); }
DateTime DateTime::Date() const { return FromTicks(ticks - ticks % kTicksPerDay); }

std::string DateTime::ToString() const {
  const std::int64_t seconds = ticks / kTicksPerSecond;
  // Tick 0 is a midnight, so plain remainders give minute and second. Any fraction of a second is
  // dropped.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), seconds / 60 % 60,
                     seconds % 60);
}

DateTime DateTime::AddSeconds(double seconds) const {
  // NaN would pass through the clamp below, and llround has no defined result for it.
  if (std::isnan(seconds)) return *this;
  constexpr auto kSpan = static_cast<double>(kLastTick);
  // Clamping before rounding keeps infinite or huge input within 64 bits. The sum cannot overflow
  // either, being at most twice `kLastTick`, about 6.3e17.
  return FromTicks(ticks + std::llround(std::clamp(seconds * kTicksPerSecond, -kSpan, kSpan)));
}

const WallClock& WallClock::System() {
  static const SystemClock system;
  return system;
}

const WallClock& WallClock::Current() { return *PerRun<ClockInUse>().clock; }
// Only the address is kept, so the clock must outlive its use.
void WallClock::Use(const WallClock& clock) { PerRun<ClockInUse>().clock = &clock; }

}  // namespace astrion

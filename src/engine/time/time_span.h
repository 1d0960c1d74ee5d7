/*
 * Holds a duration as one signed 64-bit tick count and converts it to and from days, hours and
 * smaller units. The From functions that take a double share one helper that clamps and rounds,
 * while FromTicks stores its argument unchanged. Sums, differences and comparisons work on the
 * bare count, so they involve no unit and no rounding.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A length of time, positive or negative, in ticks of one ten-millionth of a second.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  // The arithmetic runs in double, so a large hour count cannot overflow an int. Parts need not
  // stay below 60: (0, 90, 0) and (1, 30, 0) both give 5400 seconds.
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : TimeSpan(FromSeconds(hours * 3600.0 + minutes * 60.0 + seconds)) {}

  static constexpr TimeSpan FromTicks(std::int64_t ticks) {
    TimeSpan span;
    span._ticks = ticks;
    return span;
  }
  static constexpr TimeSpan FromMilliseconds(double count) { return From(count, kTicksPerMillisecond); }
  static constexpr TimeSpan FromSeconds(double count) { return From(count, kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double count) { return From(count, kTicksPerMinute); }
  static constexpr TimeSpan FromHours(double count) { return From(count, kTicksPerHour); }
  static constexpr TimeSpan FromDays(double count) { return From(count, kTicksPerDay); }

  constexpr std::int64_t ticks() const { return _ticks; }

  /// The components, each cut toward zero: 26 hours is 1 day and 2 hours.
  constexpr int days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  // The remainder takes the sign of the tick count, so minus 90 minutes reads as -1 hours and -30
  // minutes.
  constexpr int hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  constexpr int minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  constexpr int seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
  constexpr int milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

  constexpr double totalDays() const { return In(kTicksPerDay); }
  constexpr double totalHours() const { return In(kTicksPerHour); }
  constexpr double totalMinutes() const { return In(kTicksPerMinute); }
  constexpr double totalSeconds() const { return In(kTicksPerSecond); }
  constexpr double totalMilliseconds() const { return In(kTicksPerMillisecond); }

  constexpr TimeSpan operator-() const { return FromTicks(-_ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(_ticks - other._ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  /// Longer than the calendar, and short enough that the sum of two never overflows.
  static constexpr double kLongest = 4e18;

  static constexpr TimeSpan From(double count, std::int64_t unit) {
    const double limit = kLongest / static_cast<double>(unit);
    // Clamping comes before the cast, since converting an out-of-range double to an integer is
    // undefined. NaN fails both comparisons and ends up at -limit.
    count = count > limit ? limit : count > -limit ? count : -limit;
    const auto whole = static_cast<std::int64_t>(count);
    const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
    // Whole units are multiplied as integers and stay exact; the fraction alone is rounded, halves
    // away from zero. For 1.5 seconds that is 1 * 10,000,000 plus 5,000,000 ticks.
    return FromTicks(whole * unit + static_cast<std::int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
  }
  // Keeps the fraction that the component getters cut off: 90 minutes is 1.5 in hours.
  constexpr double In(std::int64_t unit) const {
    return static_cast<double>(_ticks) / static_cast<double>(unit);
  }

  std::int64_t _ticks = 0;
};

}  // namespace engine

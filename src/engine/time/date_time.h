#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/time_span.h"

namespace engine {

/// Which clock a reading was taken from. Conversions treat `Unspecified` as local.
enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and clock reading between the years 1 and 9999; arithmetic stops at those ends.
/// Comparing and subtracting go by the reading alone, whatever the kind. `Calendar` tells the current one.
class DateTime {
 public:
  /// The least time: the first moment of the year 1.
  constexpr DateTime() = default;
  /// Throws `std::out_of_range` for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  /// 1970-01-01 00:00:00, universal time.
  static constexpr DateTime UnixEpoch() {
    DateTime epoch;
    epoch._ticks = kDaysBefore1970 * TimeSpan::kTicksPerDay;
    epoch._kind = DateTimeKind::Utc;
    return epoch;
  }
  static bool Exists(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static int DaysInMonth(int year, int month);

  std::int64_t ticks() const { return _ticks; }
  DateTimeKind kind() const { return _kind; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const { return timeOfDay().hours(); }
  int minute() const { return timeOfDay().minutes(); }
  int second() const { return timeOfDay().seconds(); }
  int millisecond() const { return timeOfDay().milliseconds(); }
  DayOfWeek dayOfWeek() const;
  /// From 1.
  int dayOfYear() const;
  /// Midnight of the same day.
  DateTime date() const { return *this - timeOfDay(); }
  TimeSpan timeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }

  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  /// A day that the other month lacks becomes that month's last.
  DateTime AddMonths(int count) const;

  DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
  DateTime ToUniversalTime() const;
  /// Takes any reading that is not already local as universal.
  DateTime ToLocalTime() const;
  /// How far this reading's clock is ahead of universal time.
  TimeSpan utcOffset() const { return *this - ToUniversalTime(); }

  /// Patterns are made of yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, mm, m, ss, s, fff and zzz.
  /// Anything else, and anything in single quotes, stands for itself. Names are English.
  std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
  /// Reads a text that follows `pattern` exactly. One with an offset (zzz) gives universal time.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
  /// Reads any of the usual ways of writing a date, with or without a time.
  static std::optional<DateTime> Parse(std::string_view text);

  DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.ticks(), _kind); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

 private:
  static constexpr std::int64_t kDaysBefore1970 = 719'162;

  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace engine

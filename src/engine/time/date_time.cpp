/*
 * Keeps a date as one count of ticks since the year 1 and works out its calendar fields on demand
 * through `std::chrono`, whose days count from 1970 and are shifted to match. Sums go through
 * `FromTicks`, whose clamp holds them in range. Only the conversions between local and universal
 * time ask the system for an offset.
 */
#include "engine/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kLastYear = 9999;
// The last tick before the year 10000.
constexpr std::int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;

std::chrono::sys_days DayOf(DateTime time) {
  return std::chrono::sys_days(std::chrono::days((time.date() - DateTime::UnixEpoch()).days()));
}

std::chrono::year_month_day Civil(int year, int month, int day) {
  return std::chrono::year(year) / month / day;
}

/// The device's offset from universal time at a universal time.
TimeSpan OffsetAt(DateTime universal) {
  const std::time_t seconds = (universal - DateTime::UnixEpoch()).ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : _kind(kind) {
  // Must come first: chrono would quietly carry 30 February over into March.
  if (!Exists(year, month, day, hour, minute, second)) {
    throw std::out_of_range(
        fmt::format("no such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  const auto days = std::chrono::sys_days(Civil(year, month, day)).time_since_epoch().count();
  _ticks = (days + kDaysBefore1970) * TimeSpan::kTicksPerDay + TimeSpan(hour, minute, second).ticks();
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  DateTime time;
  time._ticks = std::clamp<std::int64_t>(ticks, 0, kLastTick);
  time._kind = kind;
  return time;
}

bool DateTime::Exists(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
  // The month is checked before `DaysInMonth`, which throws for one out of range.
  return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, DaysInMonth(year, month)) &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range(fmt::format("no such month: {}", month));
  return static_cast<int>(unsigned((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::year() const { return int(std::chrono::year_month_day(DayOf(*this)).year()); }
int DateTime::month() const { return int(unsigned(std::chrono::year_month_day(DayOf(*this)).month())); }
int DateTime::day() const { return int(unsigned(std::chrono::year_month_day(DayOf(*this)).day())); }
// `c_encoding` counts from Sunday as 0, like the enum.
DayOfWeek DateTime::dayOfWeek() const { return DayOfWeek(std::chrono::weekday(DayOf(*this)).c_encoding()); }
int DateTime::dayOfYear() const { return (*this - DateTime(year(), 1, 1)).days() + 1; }

DateTime DateTime::AddMonths(int count) const {
  // Months are counted from the year 0: 31 January 2024 plus one is 2024 * 12 + 0 + 1 = 24289,
  // which is month 2 of 2024, and the 31st becomes the 29th. The bounds are January of 1 and
  // December of 9999.
  const auto months = std::clamp<std::int64_t>(year() * 12LL + month() - 1 + count, 12, kLastYear * 12 + 11);
  const int newYear = static_cast<int>(months / 12), newMonth = static_cast<int>(months % 12) + 1;
  const int newDay = std::min(day(), DaysInMonth(newYear, newMonth));
  return DateTime(newYear, newMonth, newDay, 0, 0, 0, _kind) + timeOfDay();
}

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  // Offsets are looked up by universal time, so a first guess treats the reading as universal and
  // the second lookup corrects it. Where clocks go from -5 to -4 hours at 07:00 universal, a local
  // 03:30 gives 08:30 at first, then 07:30.
  const DateTime nearly = *this - OffsetAt(*this);
  return (*this - OffsetAt(nearly)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  return (*this + OffsetAt(*this)).WithKind(DateTimeKind::Local);
}

}  // namespace engine

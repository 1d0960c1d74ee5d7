/*
 * Checks date arithmetic, parsing, zone conversion and the calendar, with a TimeZone setting the
 * local zone where a result depends on it.
 */
#include <gtest/gtest.h>

#include "engine/base/shutdown.h"
#include "engine/base/time.h"
#include "engine/time/calendar.h"
#include "support/time_zone.h"

namespace engine {
namespace {

constexpr char kPattern[] = "yyyy-MM-dd HH:mm:ss";

TEST(DateTime, CountsAcrossMonthsAndStopsAtTheEnds) {
  // February has no 31st, so the day is cut to the month's last, the 29th in 2024. Additions stop
  // at the first and last moment, whereas the constructor refuses a day that does not exist.
  EXPECT_EQ(DateTime(2024, 1, 31, 9).AddMonths(1), DateTime(2024, 2, 29, 9));
  EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-1), DateTime(2023, 12, 15));
  EXPECT_EQ(DateTime(2024, 12, 31).dayOfYear(), 366);
  EXPECT_EQ(DateTime(1969, 12, 31, 23).ToString("dddd d MMMM yy"), "Wednesday 31 December 69");
  EXPECT_EQ(DateTime().AddDays(-1e30).ToString(kPattern), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e30).ToString(kPattern), "9999-12-31 23:59:59");
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, ReadsOnlyWhatFollowsThePattern) {
  EXPECT_EQ(DateTime::ParseExact("2024-01-05 07:08:09", kPattern), DateTime(2024, 1, 5, 7, 8, 9));
  for (const char* text : {"", "2024-1-05 07:08:09", "2024-02-30 07:08:09", "2024-01-05 24:00:00",
                           "2024-13-05 07:08:09", "2024-01-05 07:08:09 ", "2024-01-05"}) {
    EXPECT_FALSE(DateTime::ParseExact(text, kPattern)) << text;
  }
}

TEST(DateTime, ConvertsOnBothSidesOfAClockChange) {
  const TimeZone zone("EST5EDT,M3.2.0,M11.1.0");
  // The clock jumps from 2:00 to 3:00 on this day, and the offset goes from five hours to four.
  // Times two hours apart on the clock are one hour apart in UTC.
  EXPECT_EQ(DateTime(2024, 3, 10, 1, 30).ToUniversalTime(), DateTime(2024, 3, 10, 6, 30));
  EXPECT_EQ(DateTime(2024, 3, 10, 3, 30).ToUniversalTime(), DateTime(2024, 3, 10, 7, 30));
  EXPECT_EQ(DateTime(2024, 7, 1, 2).ToLocalTime(), DateTime(2024, 6, 30, 22));
}

TEST(Calendar, FromASetStartMovesOnlyWithTheEngineAndWithJumps) {
  const TimeZone zone("CST-8");
  Calendar::StartAt(DateTime(2001, 5, 6, 23, 59, 0));
  // 23:59:00 plus 90 s is 00:00:30 the next day. The jump back gives 23:00:30 on the 6th, which is
  // 15:00:30 in UTC, eight hours behind.
  Time::Advance(90);
  EXPECT_EQ(Calendar::Now(), DateTime(2001, 5, 7, 0, 0, 30));
  Calendar::Jump(TimeSpan::FromHours(-1));
  EXPECT_EQ(Calendar::Today(), DateTime(2001, 5, 6));
  EXPECT_EQ(Calendar::UtcNow(), DateTime(2001, 5, 6, 15, 0, 30));
  RunShutdownActions();
  EXPECT_GT(Calendar::Now().year(), 2001);
}

}  // namespace
}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/calendar.h"

/// The text forms in which times and durations are saved.
namespace BaseFramework::DateUtil {

inline constexpr std::string_view defaultDateFormat = "yyyy-MM-dd HH:mm:ss";
/// What a missing or unreadable time reads as: a day long past.
inline constexpr engine::DateTime defaultDateTime = engine::DateTime::UnixEpoch();

std::string GetDateString(engine::DateTime dateTime, std::string_view format = {});
engine::DateTime GetDateTime(std::string_view dateString, std::string_view format = {});

/// Completes a date that lacks its seconds to the default format. One that has them comes back unchanged,
/// an unreadable one empty.
std::string FixDateString(std::string_view dateString);
/// The three to seven numbers in a date's text, from the year to the fraction of a second.
std::optional<std::vector<int>> getTimeInfoFromString(std::string_view strTime);

/// Whether `des` falls on the same calendar day as `res`, which defaults to now.
bool IsToday(engine::DateTime des, std::optional<engine::DateTime> res = {});
/// Milliseconds since 1970 began; of now when no time is given.
std::int64_t CurrentTimeMillis(std::optional<engine::DateTime> dateTime = {}, bool useUtc = false);

/// Reads "hours:minutes:seconds"; zero when it cannot.
engine::TimeSpan GetTimeSpan(std::string_view timeSpanString);
/// "05:07:09". Whole days are not shown.
std::string GetTimeSpanString(engine::TimeSpan timeSpan);

}  // namespace BaseFramework::DateUtil

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/scene/routine.h"
#include "engine/time/calendar.h"

/// A clock that does not depend on the device's: read once from a web server's Date header, then carried
/// forward by the engine's real clock. Main thread only.
namespace BaseFramework::TimeUtil {

using OnFetched = engine::Callback<engine::DateTime>;
using OnFailed = engine::Callback<const std::string&>;

inline constexpr engine::DateTime JAN1_ST1970 = engine::DateTime::UnixEpoch();

/// The time source, from the settings.
const std::string& WEB_TIME_URL();

/// Starts `Fetch` and returns at once.
void FetchNetTime(OnFetched onFetched = {}, OnFailed onFailed = {}, bool force = false);
/// Reports the time already taken, unless forced to ask again.
engine::Routine Fetch(OnFetched onFetched, OnFailed onFailed, bool force);
/// The local time by the network's clock; nothing before a fetch has succeeded.
std::optional<engine::DateTime> GetNetTime();

/// The local clock reading of a date text such as an HTTP header's, flagged as universal so that conversions
/// leave it alone. The least time, and a warning, when the text cannot be read.
engine::DateTime GMT2Local(std::string_view gmt);
/// "Mon, 15 Jan 2024 10:00:00 GMT".
std::string LocalToGMTString(engine::DateTime dt);
/// "Mon, 15 Jan 2024 18:00:00 GMT+0800".
std::string LocalToGMTFormat(engine::DateTime dt);
std::int64_t GetTimeMillis(engine::DateTime time);
/// "Jan" for 1. Throws `std::out_of_range` outside 1 to 12.
std::string GetMonthEN(int InMonth);

}  // namespace BaseFramework::TimeUtil

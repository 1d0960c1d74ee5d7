#pragma once

#include <string>
#include <string_view>

/// Remembers where the install came from, and reports it to app analytics.
namespace AFInitedLog {

inline constexpr std::string_view MEDIA_SOURCE = "MEDIA_SOURCE";
inline constexpr std::string_view PLAYER_SOURCE = "player_source";
inline constexpr std::string_view PLAYER_SOURCE_LOG_TIME = "player_source_log_time";

/// Stores the sources and sets the user properties. Malformed data is logged and changes nothing.
void OnDidReceiveConversionData(const std::string& conversionData);

std::string GetMediaSource();
bool IsTodayLogedPlayerSource();
/// The daily event; nothing while no source is stored.
void SendPlayerSourceLog();
/// Today then counts as reported.
void SavePalyerSource(std::string_view source);

}  // namespace AFInitedLog

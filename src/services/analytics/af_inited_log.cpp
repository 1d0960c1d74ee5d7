/*
 * Turns an install's attribution data into a stored source, events and user properties.
 * OnDidReceiveConversionData parses the text and stores the media source; a first launch also logs
 * and stores the player source. SendPlayerSourceLog later repeats that event from storage. It does
 * not look at the date itself, so a caller who wants one event a day must ask
 * IsTodayLogedPlayerSource first.
 */
#include "services/analytics/af_inited_log.h"

#include "engine/base/console.h"
#include "engine/storage/prefs.h"
#include "framework/text/localization.h"
#include "framework/time/date_util.h"
#include "services/abtest/ab_test_manager.h"
#include "services/analytics/firebase_analytics_util.h"

using namespace ABTest::JsonExtension;
using namespace BaseFramework;
using GameSDK::Firebase::FirebaseAnalyticsUtil;
namespace Console = engine::Console;
namespace Prefs = engine::Prefs;

namespace AFInitedLog {
namespace {

/// The conversion data's keys that become user properties, and what is put before each value.
constexpr std::pair<const char*, const char*> kProperties[] = {
    {"media_source", ""},   {"af_status", ""},   {"campaign", "c_"},
    {"campaign_id", "c_"},  {"adset_id", "a_"},  {"ad_id", "a_"},
    {"cost_cents_USD", ""}, {"af_siteid", "s_"}, {"af_channel", ""}};

// The event's label has its hyphens replaced on the way out: the source "x-y" is reported as
// "x_y", while storage keeps "x-y".
void LogSource(std::string_view source) { AnalyticsUtil::LogEvent("source", "media_source", source); }

void OnFirstLaunch(const JObject& data) {
  const std::string status = GetString(data, "af_status");
  // Without a status, organic and paid installs cannot be told apart, so nothing is logged or
  // stored.
  if (status.empty()) return;
  const bool organic = status == "Organic";
  const std::string source = organic ? "organic" : GetString(data, "media_source");
  const std::string label = source.empty() ? "no_set" : source;
  Console::Log("[AFLog] FirstLaunch: " + label);
  LogSource(label);
  // "no_set" is only a label for the event. It is not stored, so it never becomes the source of
  // the daily event.
  if (!source.empty()) SavePalyerSource(source);
  // Counts only that a campaign exists: its name is not sent, and the empty label goes out as
  // "null".
  if (!organic && !GetString(data, "campaign").empty()) AnalyticsUtil::LogEvent("source", "campaingn");
}

void SetUserProperties(const JObject& data) {
  FirebaseAnalyticsUtil::SetUserProperty("abTestGroupId",
                                         std::to_string(ABTest::ABTestManager::GetPlayerID()));
  FirebaseAnalyticsUtil::SetUserProperty("abTestLanguage", LocalUtil::GetLanguage("en"));
  for (const auto& [key, prefix] : kProperties) {
    const std::string value = GetString(data, key);
    // A campaign_id of 12 is sent as "c_12". Skipping empty values keeps a bare "c_" from being
    // sent.
    if (!value.empty()) FirebaseAnalyticsUtil::SetUserProperty(key, prefix + value);
  }
}

}  // namespace

void OnDidReceiveConversionData(const std::string& conversionData) {
  Console::Log("[AFLog] Receive config: " + conversionData);
  JObject data;
  try {
    data = Parse(conversionData);
  } catch (const ParseError& error) {
    return Console::Error(std::string("[AFLog] Convert string to json Exception") + error.what());
  }
  // Written on every parsed report, not just on a first launch, and apart from PLAYER_SOURCE,
  // which the daily event uses.
  Prefs::SetString(MEDIA_SOURCE, GetString(data, "media_source"));
  if (GetBool(data, "is_first_launch")) OnFirstLaunch(data);
  SetUserProperties(data);
}

std::string GetMediaSource() { return Prefs::GetString(MEDIA_SOURCE); }

bool IsTodayLogedPlayerSource() {
  const std::string time = Prefs::GetString(PLAYER_SOURCE_LOG_TIME);
  // An empty time means that no source was ever saved; it is ruled out before the text is read as
  // a date.
  return !time.empty() && DateUtil::IsToday(DateUtil::GetDateTime(time));
}

void SendPlayerSourceLog() {
  const std::string source = Prefs::GetString(PLAYER_SOURCE);
  if (source.empty()) return;
  Console::Log("[AFLog] SendPlayerSource " + source);
  LogSource(source);
  // The source is unchanged; saving it again moves the stored time to now, which makes
  // IsTodayLogedPlayerSource true.
  SavePalyerSource(source);
}

void SavePalyerSource(std::string_view source) {
  Prefs::SetString(PLAYER_SOURCE, source);
  Prefs::SetString(PLAYER_SOURCE_LOG_TIME, DateUtil::GetDateString(engine::Calendar::Now()));
}

}  // namespace AFInitedLog

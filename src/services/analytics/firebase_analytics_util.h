#pragma once

#include <string_view>

#include "engine/bridge/object.h"
#include "services/analytics/analytics_util.h"

namespace GameSDK::Firebase {

/// The calls to app analytics. The first of any kind starts the service; on a host without it they do
/// nothing.
class FirebaseAnalyticsUtil {
 public:
  static constexpr std::string_view kClassName = "com.lintora.util.firebase.AnalyticsUtil";

  static void Init();
  static void LogEvent(std::string_view eventName);
  /// `value` is a text, an integer of either size or a float.
  static void LogEvent(std::string_view eventName, std::string_view key, const engine::bridge::Value& value);
  static void LogEvent(std::string_view eventName, const AnalyticsUtil::Parameters& eventValues);
  static void SetUserProperty(std::string_view key, std::string_view value);
  static void SetUserID(std::string_view id);
};

}  // namespace GameSDK::Firebase

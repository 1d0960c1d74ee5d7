#pragma once

#include <string>
#include <string_view>

#include "engine/bridge/object.h"
#include "framework/shared_signal.h"
#include "services/analytics/analytics_util.h"

namespace BaseFramework::ThirdPlugin::Appsflyer {

/// The calls to install attribution, which tells where an install came from.
class AppsFlyerUtil {
 public:
  static constexpr std::string_view kClassName = "com.lintora.util.appsflyer.Util";

  /// Raised with the conversion data's JSON text, on the main thread, whichever thread the service reports
  /// on.
  static inline SharedSignal<const std::string&> onDidReceiveConversionData;

  /// `appid` is of use only on iOS.
  static void Init(std::string_view key, std::string_view appid, bool debug, bool setUerId, bool enableIMEI);
  static void Init(std::string_view appkey, const engine::bridge::Object& callback, bool isDebug,
                   bool setUerId, bool enableIMEI);
  /// On a host without the service it does nothing.
  static void LogEvent(std::string_view eventName, const AnalyticsUtil::Parameters& eventValues);
  static std::string GetUID();
  /// The Android service notices launches by itself.
  static void TrackAppLaunch() {}
};

}  // namespace BaseFramework::ThirdPlugin::Appsflyer

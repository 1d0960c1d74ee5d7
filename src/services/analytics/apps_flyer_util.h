#pragma once

#include <string_view>

#include "services/analytics/analytics_util.h"

namespace BaseFramework::ThirdPlugin::Appsflyer {

/// The calls to install attribution. On a host without it they do nothing.
class AppsFlyerUtil {
 public:
  static constexpr std::string_view kClassName = "com.lintora.util.appsflyer.Util";

  static void LogEvent(std::string_view eventName, const AnalyticsUtil::Parameters& eventValues);
};

}  // namespace BaseFramework::ThirdPlugin::Appsflyer

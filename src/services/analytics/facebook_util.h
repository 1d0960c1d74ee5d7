#pragma once

#include <optional>
#include <string_view>

#include "services/analytics/analytics_util.h"

namespace BaseFramework::ThirdPlugin::Facebook {

/// The call to social analytics. On a host without it, it does nothing.
class FacebookUtil {
 public:
  static constexpr std::string_view kClassName = "com.lintora.util.facebook.Util";

  /// Passes on only what is given.
  static void LogEvent(std::string_view eventName, std::optional<double> value = {},
                       const std::optional<AnalyticsUtil::Parameters>& parameters = {});
};

}  // namespace BaseFramework::ThirdPlugin::Facebook

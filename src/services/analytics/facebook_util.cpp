/*
 * Builds the argument list at run time, because the Java method is called with two, three or four
 * arguments.
 */
#include "services/analytics/facebook_util.h"

#include "framework/native/android_native.h"

namespace BaseFramework::ThirdPlugin::Facebook {

void FacebookUtil::LogEvent(std::string_view eventName, std::optional<double> value,
                            const std::optional<AnalyticsUtil::Parameters>& parameters) {
  const auto service = engine::bridge::FindClass(kClassName);
  if (!service) return;
  std::vector<engine::bridge::Value> args{AndroidNative::currentActivity(), eventName};
  // The value comes before the map. An absent value leaves no gap, so with parameters alone the
  // map is the third argument.
  if (value) args.emplace_back(*value);
  if (parameters) args.emplace_back(AndroidNative::ConvertDictToHashMap(*parameters));
  service.Invoke("logEvent", args);
}

}  // namespace BaseFramework::ThirdPlugin::Facebook

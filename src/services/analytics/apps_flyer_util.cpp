#include "services/analytics/apps_flyer_util.h"

#include "framework/native/android_native.h"

namespace BaseFramework::ThirdPlugin::Appsflyer {

void AppsFlyerUtil::LogEvent(std::string_view eventName, const AnalyticsUtil::Parameters& eventValues) {
  if (const auto service = engine::bridge::FindClass(kClassName)) {
    service.Call("logEvent", AndroidNative::currentActivity(), eventName,
                 AndroidNative::ConvertDictToHashMap(eventValues));
  }
}

}  // namespace BaseFramework::ThirdPlugin::Appsflyer

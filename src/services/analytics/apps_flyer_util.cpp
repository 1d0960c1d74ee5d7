/*
 * Passes attribution calls over the bridge to a Java helper and brings its conversion data back.
 * Init hands over a listener; when data arrives, OnConversionData queues it for the main thread,
 * where the signal is raised for its subscribers.
 */
#include "services/analytics/apps_flyer_util.h"

#include "framework/loom.h"
#include "framework/native/android_native.h"

namespace BaseFramework::ThirdPlugin::Appsflyer {
namespace {

namespace bridge = engine::bridge;

// The queued task runs after this call has ended, so it must own the text; a reference would
// dangle.
void OnConversionData(std::string msg) {
  Loom::QueueOnMainThread(engine::Callback<>::Unowned([msg = std::move(msg)] {
    AppsFlyerUtil::onDidReceiveConversionData(msg);
    Log::I("AppsflyerCallbackListener", "onInstallConversionDataLoaded1: {0}", msg);
  }));
}

bridge::Object AppsflyerCallbackListener() {
  bridge::Definition listener("com.lintora.util.appsflyer.AppsflyerCallbackListener");
  // Failures and app-open attribution are accepted and dropped: they raise no signal and leave no
  // log line.
  for (const char* ignored : {"onInstallConversionFailure", "onAppOpenAttribution", "onAttributionFailure"}) {
    listener.Method(ignored, [](bridge::Value) {});
  }
  return listener.Method("onInstallConversionDataLoaded", OnConversionData);
}

}  // namespace

void AppsFlyerUtil::Init(std::string_view key, std::string_view /*appid*/, bool debug, bool setUerId,
                         bool enableIMEI) {
  Init(key, AppsflyerCallbackListener(), debug, setUerId, enableIMEI);
}

void AppsFlyerUtil::Init(std::string_view appkey, const bridge::Object& callback, bool isDebug, bool setUerId,
                         bool enableIMEI) {
  // The signal is static and outlives its subscribers' surroundings, so it is emptied at shutdown.
  engine::AtShutdown([] { onDidReceiveConversionData.Clear(); });
  bridge::Class(kClassName)
      .Call("init", bridge::CurrentActivity(), appkey, callback, isDebug, setUerId, enableIMEI);
}

void AppsFlyerUtil::LogEvent(std::string_view eventName, const AnalyticsUtil::Parameters& eventValues) {
  // A missing class ends the call here, before the map is built. Init and GetUID make no such
  // test.
  if (const auto service = bridge::FindClass(kClassName)) {
    service.Call("logEvent", bridge::CurrentActivity(), eventName,
                 AndroidNative::ConvertDictToHashMap(eventValues));
  }
}

std::string AppsFlyerUtil::GetUID() {
  return bridge::Class(kClassName).Call<std::string>("getUID", bridge::CurrentActivity());
}

}  // namespace BaseFramework::ThirdPlugin::Appsflyer

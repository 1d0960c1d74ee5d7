/*
 * Forwards events and user data to a Java helper through one shared handle. Its first use, from
 * whichever method, creates StartedService and so starts the service; calling Init merely chooses
 * that moment.
 */
#include "services/analytics/firebase_analytics_util.h"

#include "framework/native/android_native.h"
#include "framework/singleton.h"

using namespace BaseFramework;
namespace bridge = engine::bridge;

namespace GameSDK::Firebase {
namespace {

struct StartedService : Singleton<StartedService> {
  // Members are initialized before the constructor's body, so the handle is ready here although it
  // is declared below.
  StartedService() {
    if (handle) handle.Call("init", bridge::CurrentActivity());
  }

  const bridge::Object handle = bridge::FindClass(FirebaseAnalyticsUtil::kClassName);
};

template <class... Args>
void Call(std::string_view method, const Args&... args) {
  if (const bridge::Object& service = StartedService::instance().handle) service.Call(method, args...);
}

}  // namespace

void FirebaseAnalyticsUtil::Init() { StartedService::instance(); }

void FirebaseAnalyticsUtil::LogEvent(std::string_view eventName) { Call("logEvent", eventName); }

void FirebaseAnalyticsUtil::LogEvent(std::string_view eventName, std::string_view key,
                                     const bridge::Value& value) {
  Call("logEvent", eventName, key, value);
}

void FirebaseAnalyticsUtil::LogEvent(std::string_view eventName,
                                     const AnalyticsUtil::Parameters& eventValues) {
  // Arguments are built before Call can test the handle. Testing here first keeps a host without
  // the service from creating a Java map for nothing.
  if (StartedService::instance().handle)
    Call("logEvent", eventName, AndroidNative::ConvertDictToHashMap(eventValues));
}

void FirebaseAnalyticsUtil::SetUserProperty(std::string_view key, std::string_view value) {
  Call("setUserProperty", key, value);
}

void FirebaseAnalyticsUtil::SetUserID(std::string_view id) { Call("setUserID", id); }

}  // namespace GameSDK::Firebase

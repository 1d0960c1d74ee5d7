/*
 * Links the native error hook to the Java crash service. Init subscribes to the hook; an error
 * then runs onCrash and goes through RecordException, which converts it for Java. The class handle
 * and the start flag share one singleton.
 */
#include "services/crash/firebase_crashlytics_util.h"

#include "engine/bridge/bridge.h"
#include "framework/singleton.h"
#include "framework/time/date_util.h"
#include "services/crash/native_crashlytics.h"

namespace GameSDK::Firebase {
namespace {

using namespace Crashlytics;

struct Service : BaseFramework::Singleton<Service> {
  const engine::bridge::Object utilClass = engine::bridge::Class("com.lintora.util.firebase.CrashlyticsUtil");
  bool initFinished = false;
};

// Creates the singleton on first use, so keys and log lines can be sent before Init.
const engine::bridge::Object& UtilClass() { return Service::instance().utilClass; }

}  // namespace

void FirebaseCrashlyticsUtil::Init(engine::Callback<> onCrash) {
  // Sets the flag and reads its former value in one step. A second subscription would record an
  // error twice.
  if (std::exchange(Service::instance().initFinished, true)) return;
  NativeCrashlytics::Register();
  NativeCrashlytics::onPostException.Add(&Service::instance(), [onCrash](const CrashlyticsException& record) {
    // Must come before the recording: keys set afterwards would miss this report.
    engine::Guarded(onCrash);  // A report without its keys is better than none.
    RecordException(record);
  });
}

void FirebaseCrashlyticsUtil::SetValue(std::string_view key, const engine::bridge::Value& value) {
  UtilClass().Call("setCustomKey", key, value);
}

void FirebaseCrashlyticsUtil::SetUserID(std::string_view id) { UtilClass().Call("setUserId", id); }

void FirebaseCrashlyticsUtil::RecordException(const CrashlyticsException& exception) {
  UtilClass().Call("recordException", exception.ConvertToJavaException());
}

void FirebaseCrashlyticsUtil::Log(std::string_view log) { UtilClass().Call("log", log); }

void FirebaseCrashlyticsUtil::TestCrash() {
  // Set before the throw, so that the report of the test carries its time.
  SetValue("test_crash", BaseFramework::DateUtil::GetDateString(engine::Calendar::Now()));
  throw std::runtime_error("test exception");
}

void FirebaseCrashlyticsUtil::TestNativeCrash() { UtilClass().Call("testNativeCrash"); }

}  // namespace GameSDK::Firebase

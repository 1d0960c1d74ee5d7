#pragma once

#include <string_view>

#include "engine/base/callback.h"
#include "engine/bridge/object.h"

namespace GameSDK::Crashlytics {
class CrashlyticsException;
}

namespace GameSDK::Firebase {

/// The calls to the crash-report service.
class FirebaseCrashlyticsUtil {
 public:
  /// From now on every error is recorded, right after `onCrash` has run. Later calls do nothing.
  static void Init(engine::Callback<> onCrash);

  /// A key of later reports. `value` is a text, a flag or a number.
  static void SetValue(std::string_view key, const engine::bridge::Value& value);
  static void SetUserID(std::string_view id);
  static void RecordException(const Crashlytics::CrashlyticsException& exception);
  /// A line to go with the next report.
  static void Log(std::string_view log);

  [[noreturn]] static void TestCrash();
  static void TestNativeCrash();
};

}  // namespace GameSDK::Firebase

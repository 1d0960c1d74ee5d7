/*
 * Wraps the phone's helper classes in plain C++ functions, each of which looks up its class by
 * name and calls one method through the bridge. The work here is in preparing arguments: dates and
 * day counts become milliseconds, and a null result becomes an empty optional.
 */
#include "framework/native/android_native.h"

#include "framework/time/date_util.h"

namespace BaseFramework::AndroidNative {
namespace {

using engine::bridge::Class;

constexpr std::string_view kLocaleUtil = "com.lintora.util.LocaleUtil";
constexpr std::string_view kNotificationUtil = "com.lintora.util.NotificationUtil";
// 24 * 60 * 60 * 1000. The 64-bit type matters: 25 days are 2,160,000,000 ms, more than a 32-bit
// int holds.
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

}  // namespace

std::optional<engine::bridge::Bytes> AssetBundleUtil::ReadAllBytes(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // Fetched as a general value so that null can be told apart before the conversion to bytes.
  const auto bytes = Class("com.lintora.util.AssetBundleUtil").Call<engine::bridge::Value>("loadBytes", name);
  if (bytes.isNull()) return std::nullopt;
  return bytes.As<engine::bridge::Bytes>();
}

std::string Local::GetCountry(std::string_view) { return Class(kLocaleUtil).Call<std::string>("getCountry"); }
std::string Local::GetLanguage(std::string_view) {
  return Class(kLocaleUtil).Call<std::string>("getLanguage");
}

void Notification::Init(std::string_view activityClassName) {
  Class(kNotificationUtil).Call("initContextInfo", currentActivity(), activityClassName);
}

void Notification::Set(std::string_view titles, std::string_view messages, int addDay, int intervalDay,
                       int hour, int minute, int type, std::string_view loopKey, int loopIndex) {
  // With `addDay` 1, `hour` 20 and `minute` 30 this is tomorrow at 20:30. With `addDay` 0 the time
  // may already have passed, and it is handed on unchanged.
  const engine::DateTime first =
      engine::Calendar::Today().AddDays(addDay) + engine::TimeSpan(hour, minute, 0);
  // Picks the overload below by its 64-bit times; an `intervalDay` of 2 becomes 172,800,000.
  Set(DateUtil::CurrentTimeMillis(first, true), intervalDay * kMillisecondsPerDay, type, titles, messages,
      loopKey, loopIndex);
}

void Notification::Set(std::int64_t triggerAtMillis, std::int64_t intervalMillis, int type,
                       std::string_view title, std::string_view text, std::string_view loopKey,
                       int loopIndex) {
  // The order and types of these arguments are a contract with the Java method, so change both
  // sides together.
  Class(kNotificationUtil)
      .Call("setNotificationRepeating", triggerAtMillis, intervalMillis, type, title, text, loopKey,
            loopIndex);
}

void Notification::Clean() { Class(kNotificationUtil).Call("cancelNotification"); }
void Quit::KillProcess() { Class("com.lintora.util.QuitUtil").Call("quit"); }

}  // namespace BaseFramework::AndroidNative

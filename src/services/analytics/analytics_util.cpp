/*
 * Brings events into a common form, sends them on and repeats them in the debug log. The LogEvent
 * overloads end in app analytics: the single-number ones share LogNumber, and object values become
 * texts first. AFLogEvent and FBLogEvent serve the two partner services, and the growth and
 * marketing events go through all three. No state is kept here.
 */
#include "services/analytics/analytics_util.h"

#include "core/const/analytics.h"
#include "framework/extensions/collection_extension.h"
#include "framework/log.h"
#include "services/analytics/apps_flyer_util.h"
#include "services/analytics/facebook_util.h"
#include "services/analytics/firebase_analytics_util.h"

using namespace BaseFramework;
using GameSDK::Firebase::FirebaseAnalyticsUtil;
using ThirdPlugin::Appsflyer::AppsFlyerUtil;
using ThirdPlugin::Facebook::FacebookUtil;

namespace AnalyticsUtil {
namespace {

constexpr std::string_view kAnalyticsTag = "Ana_Firebase";

// App analytics takes letters, digits and underscores in event names, so a hyphen would make a
// name invalid.
std::string Underscored(std::string_view text) { return StringExtension::Replace(text, "-", "_"); }
// "a-b" gives "a_b" and an empty text gives "null", so neither a parameter's name nor its text is
// left blank.
std::string Cleaned(std::string_view text) { return text.empty() ? "null" : Underscored(text); }

/// The ends of log lines: nothing for what is absent.
template <class Number>
std::string Suffix(Number value) {
  return value == kNoValue ? "" : ", " + ToText(value);
}

// Being no template, this is preferred for Parameters over the one above, which compares its
// argument with a number.
std::string Suffix(const Parameters& parameters) {
  return parameters.empty() ? "" : ", " + DictionaryExtension::ToCustomString(parameters);
}

// Keeps order, duplicates and empty keys; a caller that cannot use an empty key must remove it.
Parameters AsTexts(const ObjectParameters& values) {
  Parameters texts;
  for (const auto& [key, value] : values) texts.emplace_back(key, value.ToString());
  return texts;
}

// The number is sent whatever it is, even -1, which only the log line leaves out. An empty event
// name stays empty, while an empty parameter name becomes "null".
template <class Number>
void LogNumber(std::string_view name, std::string_view parameterName, Number value) {
  const std::string event = Underscored(name), key = Cleaned(parameterName);
  FirebaseAnalyticsUtil::LogEvent(event, key, value);
  Log::D(kAnalyticsTag, "{0}, {1}{2}", event, key, Suffix(value));
}

void LogToPartners(std::string_view eventName) {
  FBLogEvent(eventName);
  AFLogEvent(eventName);
}

}  // namespace

void LogEvent(std::string_view category, std::string_view action, std::string_view label,
              std::int64_t value) {
  // The category is not cleaned, so it must be a valid event name as it stands.
  const std::string cleanAction = Cleaned(action), cleanLabel = Cleaned(label);
  if (value == kNoValue) {
    FirebaseAnalyticsUtil::LogEvent(category, cleanAction, cleanLabel);
  } else {
    // With a value, the label becomes the parameter's name: ("shop", "buy-gem", "pack", 3) is sent
    // as shop_buy_gem with pack = 3.
    FirebaseAnalyticsUtil::LogEvent(std::string(category) + "_" + cleanAction, cleanLabel, value);
  }
  Log::D(kAnalyticsTag, "{0}, {1}, {2}{3}", category, cleanAction, cleanLabel, Suffix(value));
}

void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue) {
  LogNumber(name, parameterName, parameterValue);
}

void LogEvent(std::string_view name, std::string_view parameterName, float parameterValue) {
  LogNumber(name, parameterName, parameterValue);
}

// Names and keys go out as given, without the cleaning of the other forms.
void LogEvent(std::string_view eventName, const Parameters& eventValues) {
  FirebaseAnalyticsUtil::LogEvent(eventName, eventValues);
  Log::D(kAnalyticsTag, "{0}{1}", eventName, Suffix(eventValues));
}

void LogEvent(std::string_view eventName, const ObjectParameters& eventValues) {
  Parameters texts = AsTexts(eventValues);
  std::erase_if(texts, [](const auto& entry) { return entry.first.empty(); });
  // The converted list selects the Parameters overload, so this does not call itself.
  LogEvent(eventName, texts);
}

void AFLogEvent(std::string_view eventName, const Parameters& eventValues) {
  AppsFlyerUtil::LogEvent(eventName, eventValues);
  Log::D("Ana_Appsflyer", "{0}{1}", eventName, Suffix(eventValues));
}

void FBLogEvent(std::string_view logEvent, std::optional<float> valueToSum,
                const std::optional<Parameters>& parameters) {
  // What is absent is passed on as absent, not as zero or an empty list, because FacebookUtil then
  // leaves out the argument.
  FacebookUtil::LogEvent(logEvent, valueToSum, parameters);
  Log::D("Ana_Facebook", "{0}{1}{2}", logEvent, valueToSum ? ", " + ToText(*valueToSum) : "",
         parameters ? Suffix(*parameters) : "");
}

void FBLogEvent(std::string_view logEvent, std::optional<float> valueToSum,
                const ObjectParameters& parameters) {
  FBLogEvent(logEvent, valueToSum, AsTexts(parameters));
}

void LogGrowthEvent(std::string_view eventName) {
  // A filler, since this form needs an action: the event carries useless = "null".
  LogEvent(eventName, "useless");
  LogToPartners(eventName);
}

void LogMarketingEvent(std::string_view action) {
  const std::string_view category = Const::Analytics::ACT_USER_MARKETING::NAME;
  LogEvent(category, action);
  // Partners get no parameters here, so the action must be part of the name. App analytics gets it
  // as a parameter of the category's event instead.
  LogToPartners(Format("{0}_{1}", category, action));
}

}  // namespace AnalyticsUtil

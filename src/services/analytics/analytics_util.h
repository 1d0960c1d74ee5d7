#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::bridge {
class Value;
}

/// The one way in which the game reports what the player does.
namespace AnalyticsUtil {

using Parameters = std::vector<std::pair<std::string, std::string>>;
using ObjectParameters = std::vector<std::pair<std::string, engine::bridge::Value>>;

inline constexpr std::int64_t kNoValue = -1;

/// Without a value, the event `category` with the parameter action = label; with one, the event
/// category_action with label = value. An empty action or label is sent as "null".
void LogEvent(std::string_view category, std::string_view action, std::string_view label = {},
              std::int64_t value = kNoValue);

/// An event with one number, whatever it is.
void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue);
void LogEvent(std::string_view name, std::string_view parameterName, float parameterValue);
inline void LogEvent(std::string_view name, std::string_view parameterName, int parameterValue) {
  LogEvent(name, parameterName, std::int64_t{parameterValue});
}

void LogEvent(std::string_view eventName, const Parameters& eventValues);
/// Values go as their text; entries without a key are dropped.
void LogEvent(std::string_view eventName, const ObjectParameters& eventValues);

/// To install attribution, and to social analytics.
void AFLogEvent(std::string_view eventName, const Parameters& eventValues = {});
void FBLogEvent(std::string_view logEvent, std::optional<float> valueToSum = {},
                const std::optional<Parameters>& parameters = {});
/// Values go as their text.
void FBLogEvent(std::string_view logEvent, std::optional<float> valueToSum,
                const ObjectParameters& parameters);

/// Milestones, which go to all three services: a first-day one such as "grt_1r_3shuffle_1d", and a
/// marketing action such as "user_active".
void LogGrowthEvent(std::string_view eventName);
void LogMarketingEvent(std::string_view action);

}  // namespace AnalyticsUtil

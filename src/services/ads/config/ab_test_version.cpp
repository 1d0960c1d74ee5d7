/*
 * Picks one of a configuration's placement sets at random by weight, and keeps the result in the
 * preferences. ParseFromJObject gathers the weights, draws, and stores the chosen name with the
 * test's version. CheckVersion and IsEnable later compare a configuration with that stored state,
 * and drop the name when it no longer applies.
 */
#include "services/ads/config/ab_test_version.h"

#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/base/random.h"
#include "engine/storage/prefs.h"
#include "services/ads/sdk/json_utils.h"

namespace ADSDKv3::AbTestVersion {
namespace {

using JsonUtils::getInt;
using JsonUtils::getString;
using std::string;
namespace Prefs = engine::Prefs;

constexpr std::string_view kNameKey = "adsdk_ab_name";
constexpr std::string_view kUpdateTimeKey = "adsdk_ab_update_time";
constexpr std::string_view kConfigNameKey = "adsdk_config_name";
constexpr std::string_view kVersionKey = "adsdk_ab_version";

int VersionOf(const JObject& config) { return getInt(config, "ABVersion", 0); }

string Choose(const JObject& sets) {
  std::vector<string> names;
  std::vector<int> weights;
  for (const auto& set : sets->items()) {
    const int weight = getInt(sets, set.key(), 0);
    // A zero weight must not reach the draw, because a draw of 0 would take the first key whatever
    // its weight.
    if (weight <= 0) continue;
    names.push_back(set.key());
    weights.push_back(weight);
  }
  return SelectABVersionPlacement(names, weights);
}

bool KeepChoiceIf(bool holds) {
  // Just the name is cleared; the stored version and update time stay.
  if (!holds) SaveABVerionPlacementName("");
  return holds;
}

}  // namespace

string ParseFromJObject(const JObject& config) {
  if (const JObject sets = ABTest::JsonExtension::GetJObject(config, "ABTest")) {
    const string name = Choose(sets);
    if (!name.empty()) SaveABVerionPlacementName(name);
    // Stored even if no set had a positive weight, in which case the earlier name also stays.
    SaveCurrentUseABVersion(VersionOf(config));
    return name;
  }
  // Without a test, absent fields leave the stored values alone, and the test version is not
  // touched.
  if (const string name = getString(config, "placements_name", ""); !name.empty())
    SaveABVerionPlacementName(name);
  if (const string date = getString(config, "update_date", ""); !date.empty()) SaveABVerionUpdateTime(date);
  return {};
}

string SelectABVersionPlacement(std::span<const string> keys, std::span<const int> weights) {
  // Summed in 64 bits, since several large int weights could overflow an int.
  const auto total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
  if (weights.empty() || total < 0) return {};
  // With weights 30 and 70 the draw lies between 0 and 100. A draw of 30 leaves 0 and takes the
  // first key; 31 leaves 1, then -69, and takes the second. The added 1 also keeps the divisor
  // above zero when the weights sum to 0.
  auto left = static_cast<std::int64_t>(engine::Random::Next() % (total + 1));
  for (std::size_t i = 0; i < std::min(keys.size(), weights.size()); ++i) {
    left -= weights[i];
    if (left <= 0) return keys[i];
  }
  return {};
}

// With version 5 stored, a configuration of version 6 fails and clears the name, while 5 or lower
// keeps it.
bool CheckVersion(const JObject& config) { return KeepChoiceIf(VersionOf(config) <= CurrentUseABVersion()); }
bool IsEnable(const JObject& config) { return KeepChoiceIf(VersionOf(config) > 0); }

string ABVerionPlacementName() { return Prefs::GetString(kNameKey); }
void SaveABVerionPlacementName(std::string_view name) { Prefs::SetString(kNameKey, name); }
string ABVerionUpdateTime() { return Prefs::GetString(kUpdateTimeKey); }
void SaveABVerionUpdateTime(std::string_view time) { Prefs::SetString(kUpdateTimeKey, time); }
string ConfigName() { return Prefs::GetString(kConfigNameKey); }
void SaveConfigName(std::string_view name) { Prefs::SetString(kConfigNameKey, name); }
int CurrentUseABVersion() { return Prefs::GetInt(kVersionKey); }
void SaveCurrentUseABVersion(int version) { Prefs::SetInt(kVersionKey, version); }

}  // namespace ADSDKv3::AbTestVersion

#pragma once

#include <span>
#include <string>
#include <string_view>

#include "services/abtest/json_extension.h"

/// The weighted choice between the sets of placements that an ad configuration offers.
namespace ADSDKv3::AbTestVersion {

/// Chooses from the configuration's "ABTest" weights and stores the choice. Without any it stores the one set
/// that the configuration names, and answers with an empty text.
std::string ParseFromJObject(const JObject& config);
std::string SelectABVersionPlacement(std::span<const std::string> keys, std::span<const int> weights);

/// Whether the stored choice still holds: the test is no newer, and is on. Each clears the choice if not.
bool CheckVersion(const JObject& config);
bool IsEnable(const JObject& config);

std::string ABVerionPlacementName();
void SaveABVerionPlacementName(std::string_view name);
std::string ABVerionUpdateTime();
void SaveABVerionUpdateTime(std::string_view time);
std::string ConfigName();
void SaveConfigName(std::string_view name);
int CurrentUseABVersion();
void SaveCurrentUseABVersion(int version);

}  // namespace ADSDKv3::AbTestVersion

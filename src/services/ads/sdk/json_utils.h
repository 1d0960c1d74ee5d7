#pragma once

#include "services/abtest/json_extension.h"

/// The null-safe JSON getters, by the names that the advertising code knows them by.
namespace ADSDKv3::JsonUtils {

inline constexpr auto& getString = ABTest::JsonExtension::GetString;
inline constexpr auto& getFloat = ABTest::JsonExtension::GetFloat;
inline constexpr auto& getInt = ABTest::JsonExtension::GetInt;
inline constexpr auto& getBool = ABTest::JsonExtension::GetBool;

}  // namespace ADSDKv3::JsonUtils

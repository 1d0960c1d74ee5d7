#pragma once

#include <optional>
#include <string_view>

#include "services/abtest/json_extension.h"

namespace ABTest {

/// One configuration: its version and the game's keys.
struct ConfigEntity {
  static constexpr std::string_view LAST_APP_VERSION = "LAST_APP_VERSION";

  /// Empty or malformed text gives version 0 and no data. The first text parsed after an update of the app
  /// counts as version 0, which is how the new build's default replaces an old cache.
  static ConfigEntity ParseData(std::string_view jsonText);

  int configVersion = 0;
  JObject data;
};

namespace EntityExtension {

inline JObject GetData(const std::optional<ConfigEntity>& entity) { return entity ? entity->data : nullptr; }

}  // namespace EntityExtension
}  // namespace ABTest

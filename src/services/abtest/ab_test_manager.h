#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "framework/singleton.h"
#include "services/abtest/ab_test_setting.h"
#include "services/abtest/config_entity.h"

namespace ABTest {

/// The remote configuration of this install's test group. The getters read the one known at start; what the
/// server sends during a run is cached for the next.
class ABTestManager : public BaseFramework::Singleton<ABTestManager> {
 public:
  /// Gets a configuration's text, or an empty one when there is none.
  using OnFinish = engine::Callback<const std::string&>;

  /// Calls `onLocalFinish` at once, and `onRemoteFinish` when the one request ends.
  static ABTestManager& Init(ABTestSetting testSetting, const OnFinish& onLocalFinish = {},
                             const OnFinish& onRemoteFinish = {});
  /// An empty version or package name stands for the app's own.
  static ABTestManager& Init(bool debug, bool online, int testGroupId, int configVersion,
                             std::string_view country, std::string_view language, std::string_view appVersion,
                             std::string_view appPackageName, const OnFinish& onLocalFinish,
                             const OnFinish& onRemoteFinish);

  /// None before `Init`.
  static const std::optional<ABTestSetting>& GetABTestSetting() { return instance()._abTestSetting; }
  static bool IsDebug();
  static int GetPlayerID();
  static void SetPlayerID(int id);
  static int GetConfigVersion();

  static bool GetBool(std::string_view key, bool defaultValue = false);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static int GetInt(std::string_view key, int defaultValue = 0);
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static JObject GetJObject(std::string_view key);
  /// Walks nested objects.
  static JObject GetJObject(std::initializer_list<std::string_view> keys);

  /// Only in a debug build.
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);

 private:
  static JObject data() { return EntityExtension::GetData(instance()._configEntity); }
  void FetchRemote(const OnFinish& onRemoteFinish);

  std::optional<ConfigEntity> _configEntity;
  std::optional<ABTestSetting> _abTestSetting;
};

}  // namespace ABTest

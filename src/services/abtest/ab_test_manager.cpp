/*
 * Chooses the configuration for this run, answers typed reads from it and asks the server for
 * another. Init loads the local text, completes and stores the settings, and only then fetches,
 * since FetchRemote reads the stored settings. The getters pass data() to JsonExtension, so
 * without a configuration they give the caller's default. The remote text goes to the callback and
 * leaves _configEntity as it is.
 */
#include "services/abtest/ab_test_manager.h"

#include "framework/log.h"
#include "services/abtest/config_helper.h"
#include "services/abtest/player_helper.h"

namespace ABTest {
namespace {

using std::string;
using std::string_view;

string OnOneLine(string_view text) {
  return BaseFramework::StringExtension::RemoveString(text, {"\n", "\t"});
}

}  // namespace

ABTestManager& ABTestManager::Init(ABTestSetting testSetting, const OnFinish& onLocalFinish,
                                   const OnFinish& onRemoteFinish) {
  ABTestManager& self = instance();
  const string text = ConfigHelper::LoadLocalConfig();
  // LoadLocalConfig has parsed a text before this, which used up the reset to 0 that follows an
  // app update. This parse therefore gives the real version: a built-in text of version 7 counts
  // as 7 here.
  if (!text.empty()) self._configEntity = ConfigEntity::ParseData(text);
  // Called once _configEntity is set, so the callback can already use the getters, and before the
  // request goes out.
  onLocalFinish(text);

  // The marker -1 is replaced by the stored group, which is drawn now if this install has none.
  if (testSetting.testGroupId == ABTestSetting::kOwnGroup) testSetting.testGroupId = GetPlayerID();
  // Outside a debug build the server is told the version in use, whatever the caller passed. With
  // no local configuration the caller's number stays.
  if (self._configEntity && !testSetting.isDebug) testSetting.configVersion = GetConfigVersion();
  self._abTestSetting = std::move(testSetting);
  Log(BaseFramework::Format("GroupId: {0}", GetPlayerID()));
  text.empty() ? LogWarning("LocalConfig config is empty") : Log("LocalConfig: " + OnOneLine(text));

  self.FetchRemote(onRemoteFinish);
  return self;
}

ABTestManager& ABTestManager::Init(bool debug, bool online, int testGroupId, int configVersion,
                                   string_view country, string_view language, string_view appVersion,
                                   string_view appPackageName, const OnFinish& onLocalFinish,
                                   const OnFinish& onRemoteFinish) {
  ABTestSetting setting{.isDebug = debug,
                        .isOnline = online,
                        .testGroupId = testGroupId,
                        .configVersion = configVersion,
                        .country = string(country),
                        .language = string(language)};
  if (!appVersion.empty()) setting.appVersion = appVersion;
  if (!appPackageName.empty()) setting.appPackageName = appPackageName;
  return Init(std::move(setting), onLocalFinish, onRemoteFinish);
}

// Both lambdas copy onRemoteFinish, because the reply comes after the caller's reference may have
// ended. A failure reaches the callback as an empty text, and its message goes only to the log.
void ABTestManager::FetchRemote(const OnFinish& onRemoteFinish) {
  const auto success = [onRemoteFinish](const string& replyText) {
    onRemoteFinish(replyText);
    Log("RemoteConfig: " + OnOneLine(replyText));
  };
  const auto failure = [onRemoteFinish](const string& message) {
    onRemoteFinish({});
    LogWarning("RemoteConfig load failed, error message: " + message);
  };
  ConfigHelper::FetchRemoteConfig(*_abTestSetting, {this, success}, {this, failure});
}

bool ABTestManager::IsDebug() { return GetABTestSetting() && GetABTestSetting()->isDebug; }
int ABTestManager::GetPlayerID() { return PlayerHelper::GetEntity().id; }
// Changes the stored group only. Settings already held keep their testGroupId until an Init with
// kOwnGroup reads the new one.
void ABTestManager::SetPlayerID(int id) { engine::Prefs::SetInt(PlayerHelper::ID, id); }
int ABTestManager::GetConfigVersion() {
  // Without a configuration the version is 0, the same as for a text that carries none.
  return instance()._configEntity.value_or(ConfigEntity()).configVersion;
}

bool ABTestManager::GetBool(string_view key, bool defaultValue) {
  return JsonExtension::GetBool(data(), key, defaultValue);
}

string ABTestManager::GetString(string_view key, string_view defaultValue) {
  return JsonExtension::GetString(data(), key, defaultValue);
}

int ABTestManager::GetInt(string_view key, int defaultValue) {
  return JsonExtension::GetInt(data(), key, defaultValue);
}

std::int64_t ABTestManager::GetLong(string_view key, std::int64_t defaultValue) {
  return JsonExtension::GetLong(data(), key, defaultValue);
}

float ABTestManager::GetFloat(string_view key, float defaultValue) {
  return JsonExtension::GetFloat(data(), key, defaultValue);
}

JObject ABTestManager::GetJObject(string_view key) { return JsonExtension::GetJObject(data(), key); }

JObject ABTestManager::GetJObject(std::initializer_list<string_view> keys) {
  JObject found = data();
  // The keys "a", "b" lead to data.a.b. A missing step gives none, and the later steps then stay
  // none; an empty list returns the whole data.
  for (const string_view key : keys) found = JsonExtension::GetJObject(found, key);
  return found;
}

void ABTestManager::Log(string_view message) {
  if (IsDebug()) BaseFramework::Log::I(typeid(ABTestManager), message);
}

void ABTestManager::LogWarning(string_view message) { BaseFramework::Log::W(typeid(ABTestManager), message); }

}  // namespace ABTest

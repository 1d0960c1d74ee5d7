/*
 * Picks the local configuration, builds the request for a remote one, and checks and caches the
 * reply. LoadLocalConfig weighs the cache against the built-in text and leaves the winner in the
 * cache. FetchRemoteConfig sends the request through RemoteConfigHelper, unwraps the body with
 * GetContentData and stores it only if IsConfigValid accepts it, so the next LoadLocalConfig can
 * find it.
 */
#include "services/abtest/config_helper.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/storage/data_folder.h"
#include "services/abtest/ab_test_manager.h"

namespace ABTest::ConfigHelper {
namespace {

using std::string;

std::filesystem::path CacheFile() { return engine::DataFolder::File(ABTestSetting::localConfigPath); }

// The address and the headers both take their locale from here, so an empty field is left out of
// both.
engine::HttpHeaders LocaleOf(const ABTestSetting& setting) {
  engine::HttpHeaders fields{{"language", setting.language}, {"country", setting.country}};
  std::erase_if(fields, [](const auto& field) { return field.second.empty(); });
  return fields;
}

}  // namespace

string LoadLocalConfig() {
  const string cacheText = LoadLocalCache(), resText = LoadLocalResText();
  // The cache goes first, so that it is the one which an update of the app demotes.
  const int cacheVersion = ConfigEntity::ParseData(cacheText).configVersion;
  // A tie goes to the built-in text. A cache of version 8 beats a built-in 7, but after an app
  // update the cache counts as 0, so 7 wins and overwrites it.
  if (ConfigEntity::ParseData(resText).configVersion < cacheVersion) return cacheText;
  ABTestManager::Log("save res file to cache file");
  SaveConfigToCache(resText);
  return resText;
}

string LoadLocalCache() {
  const auto text = engine::Files::Read(CacheFile());
  if (text) ABTestManager::Log("load config from cache file");
  return text.value_or("");
}

string LoadLocalResText() {
  ABTestManager::Log("load local res file");
  const auto asset =
      engine::Resources::Load<engine::TextAsset>(string(ABTestSetting::localConfigPath) + "-android");
  return asset ? string(asset->text()) : "";
}

void SaveConfigToCache(std::string_view configText) { engine::Files::TryWrite(CacheFile(), configText); }

string GetRequestUrl(const ABTestSetting& setting) {
  using engine::Http::Escape;
  // The texts are escaped, since a space or an ampersand in one of them would break the query.
  string url = fmt::format("{}?abTestGroupId={}&configVersion={}&version={}&platform=android&app={}",
                           setting.remoteUrl(), setting.testGroupId, setting.configVersion,
                           Escape(setting.appVersion), Escape(setting.appPackageName));
  for (const auto& [name, value] : LocaleOf(setting)) url += fmt::format("&{}={}", name, Escape(value));
  return url;
}

engine::HttpHeaders GetRequestHeader(const ABTestSetting& setting) {
  engine::HttpHeaders headers{
      {"app", setting.appPackageName}, {"version", setting.appVersion}, {"apiVersion", "1"}};
  std::ranges::move(LocaleOf(setting), std::back_inserter(headers));
  headers.emplace_back("platform", "Android");
  return headers;
}

// From {"status":{"code":0},"data":{"configVersion":4,"data":{}}} this takes the outer data
// object, which has the same form as a local configuration. A reply without a status object or
// without data gives an empty text.
string GetContentData(std::string_view replyText) {
  using namespace JsonExtension;
  const JObject reply = TryParse(replyText), status = GetJObject(reply, "status");
  return status && GetFloat(status, "code") == 0 ? ToText(GetJObject(reply, "data")) : "";
}

// The inner data object decides: a text with only a version is refused, and an empty data object
// is accepted.
bool IsConfigValid(std::string_view jsonText) { return ConfigEntity::ParseData(jsonText).data != nullptr; }

void FetchRemoteConfig(const ABTestSetting& setting, RemoteConfigHelper::Action successAction,
                       RemoteConfigHelper::Action failedAction) {
  const auto onReply = RemoteConfigHelper::Action::Unowned([=](const string& body) {
    const string content = GetContentData(body);
    // Refused before the cache is written, so a bad reply leaves the last good configuration in
    // place.
    if (!IsConfigValid(content)) return failedAction("config data is null");
    SaveConfigToCache(content);
    successAction(content);
  });
  RemoteConfigHelper::instance().Fetch(GetRequestUrl(setting), GetRequestHeader(setting), onReply,
                                       failedAction);
}

}  // namespace ABTest::ConfigHelper

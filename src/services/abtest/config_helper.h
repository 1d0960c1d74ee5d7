#pragma once

#include <string>
#include <string_view>

#include "services/abtest/ab_test_setting.h"
#include "services/abtest/remote_config_helper.h"

/// Where configurations come from: the cache, the build and the server. An empty text means none.
namespace ABTest::ConfigHelper {

/// The cache if it is newer than the built-in default; otherwise the default, which then replaces the cache.
std::string LoadLocalConfig();
std::string LoadLocalCache();
std::string LoadLocalResText();
/// Replaces the cache whole or not at all.
void SaveConfigToCache(std::string_view configText);

std::string GetRequestUrl(const ABTestSetting& setting);
engine::HttpHeaders GetRequestHeader(const ABTestSetting& setting);
/// The configuration inside a reply whose status is a success.
std::string GetContentData(std::string_view replyText);
bool IsConfigValid(std::string_view jsonText);

/// Caches a valid configuration and hands it to `successAction`; `failedAction` gets a message.
void FetchRemoteConfig(const ABTestSetting& setting, RemoteConfigHelper::Action successAction,
                       RemoteConfigHelper::Action failedAction);

}  // namespace ABTest::ConfigHelper

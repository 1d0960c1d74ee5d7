#pragma once

#include <string_view>

/// The advertising SDK's names, keys and addresses.
namespace ADSDKv3::VornikAdDefine {

inline constexpr std::string_view Version = "3.2.5";

inline constexpr std::string_view KEY_USER_INSTALL_TIME = "adSdkUserInstallTime";
inline constexpr std::string_view KEY_AD_CONFIG_VERSION = "adConfigVersion";
inline constexpr std::string_view KEY_AD_CONFIG_NAME = "adConfigName";

inline constexpr std::string_view AD_CONFIG_GO_NAME = "VornikADSDK";
inline constexpr std::string_view CONFIG_FILE_NAME = "adDefaultConfig.json";
inline constexpr std::string_view CONFIG_REQUEST_PATH =
    "?app={0}&platform={1}&abTestGroupId=1&interval=1&version={2}";
inline constexpr std::string_view CONFIG_SCRIPT_PATH = "Resources/";
inline constexpr std::string_view CONFIG_SCRIPT_FILE = "VornikAdConfigs";
inline constexpr std::string_view CONFIG_SCRIPT_FILE_EXT = ".asset";
inline constexpr std::string_view CONFIG_SOURCE_ANDROID = "android/adDefaultConfig.json";
inline constexpr std::string_view CONFIG_SOURCE_IOS = "ios/adDefaultConfig.json";

/// The configuration endpoints, below the address of the game's server.
inline constexpr std::string_view CONFIG_RELEASE_V3 = "/quillon/v3/adconfig/getADConfig";
inline constexpr std::string_view CONFIG_RELEASE_V2 = "/quillon/v2/adconfig/getADConfig";
inline constexpr std::string_view CONFIG_TEST_V3 = "/test/quillon/v3/adconfig/getADConfig";
inline constexpr std::string_view CONFIG_TEST_V2 = "/test/quillon/v2/adconfig/getADConfig";

namespace ConfigState {

inline constexpr int SUCCESS = 0;
inline constexpr int NO_APP_ERROR = 400;

}  // namespace ConfigState

/// Where a configuration came from: the build, the cache or the server.
enum class ConfigType { Default, Local, Online };

}  // namespace ADSDKv3::VornikAdDefine

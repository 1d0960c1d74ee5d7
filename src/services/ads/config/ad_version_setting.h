#pragma once

#include "engine/storage/prefs.h"
#include "services/ads/sdk/vornik_ad_define.h"

/// Which of the server's ad configurations is the one in the cache.
namespace ADSDKv3::AdVersionSetting {

inline int GetVersion() { return engine::Prefs::GetInt(VornikAdDefine::KEY_AD_CONFIG_VERSION); }
inline void SetVersion(int version) { engine::Prefs::SetInt(VornikAdDefine::KEY_AD_CONFIG_VERSION, version); }
inline std::string GetConfigName() { return engine::Prefs::GetString(VornikAdDefine::KEY_AD_CONFIG_NAME); }
inline void SetConfigName(std::string_view name) {
  engine::Prefs::SetString(VornikAdDefine::KEY_AD_CONFIG_NAME, name);
}

}  // namespace ADSDKv3::AdVersionSetting

#include "framework/settings/app_setting.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/net/network.h"
#include "engine/storage/prefs.h"
#include "framework/extensions/string_extension.h"

namespace BaseFramework {
namespace {

constexpr std::string_view kOnlineKey = "appsetting_online";

/// A settings asset: a JSON object whose members replace the values of the fields they name.
class SettingsAsset {
 public:
  explicit SettingsAsset(std::string_view path) {
    if (const auto asset = engine::Resources::Load<engine::TextAsset>(path)) {
      const std::string text =
          StringExtension::Replace(asset->text(), "{server}", engine::Network::serverUrl());
      _members = nlohmann::json::parse(text);
    }
  }

  template <class T>
  void Read(const char* name, T& field) const {
    field = _members.value(name, field);
  }

 private:
  nlohmann::json _members = nlohmann::json::object();
};

}  // namespace

bool AppSetting::online() const { return !debug || engine::Prefs::GetBool(kOnlineKey); }
void AppSetting::set_online(bool online) { engine::Prefs::SetBool(kOnlineKey, online); }

void AppSetting::OnSingletonInit() {
  const SettingsAsset asset(SETTING_RESOURCES);
  asset.Read("debug", debug);
  asset.Read("targetFrameRate", targetFrameRate);
  asset.Read("supportMinResVersion", supportMinResVersion);
  asset.Read("testVersion", testVersion);
  asset.Read("onlineVersion", onlineVersion);
  asset.Read("remoteResourcesBaseUrl", remoteResourcesBaseUrl);
  asset.Read("realNetTime", realNetTime);
  asset.Read("webTimeUrl", webTimeUrl);
}

void ScreenSetting::OnSingletonInit() {
  const SettingsAsset asset(SETTING_RESOURCES);
  asset.Read("idealScreenSizeMin", idealScreenSizeMin);
  asset.Read("idealScreenSizeMax", idealScreenSizeMax);
  asset.Read("defaultMatch", defaultMatch);
}

}  // namespace BaseFramework

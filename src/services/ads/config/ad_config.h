#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/http.h"
#include "framework/mono_singleton.h"
#include "services/ads/sdk/vornik_ad_define.h"
#include "services/ads/sdk/vornik_ad_settings.h"

namespace ADSDKv3 {

/// What names a configuration in the server's reply.
struct ConfigData {
  int configVersion = 0;
  std::string configName;
};

/// Loads the ad configuration from the build, the cache and the server, for platforms whose native SDK does
/// not. The Android one does, so this game never starts it.
class AdConfig : public BaseFramework::MonoSingleton<AdConfig> {
 public:
  using ConfigType = VornikAdDefine::ConfigType;

  struct Options {
    std::string appKey, appVersion, country, platform;
    /// The built-in default.
    std::string configFileName;
    std::string abTestGroup, mediaSource;
    LoadStrategy loadStrategy = LoadStrategy::Local;
    bool isUseV3 = true;
    std::shared_ptr<Common::IEventListener> adAnalyze;
    /// Gets each configuration that the strategy lets through, if it is JSON.
    engine::Callback<ConfigType, const std::string&> loadConfigListener;
    bool isRelease = false;
  };

  static AdConfig& Instance() { return instance(); }

  bool Init(Options options);

 private:
  void OnSingletonInit() override;

  void DispatchLocal();
  void Dispatch(ConfigType type, const std::string& text);
  engine::HttpRequest MakeRequest() const;
  engine::Routine Fetch(bool localFirst, bool applyAtOnce);
  bool Accept(const engine::HttpResponse& response);
  bool AcceptReply(const std::string& text);
  /// Answers whether the outcome is a success.
  bool ReportStatus(const std::string& outcome, const std::string& detail = {});
  void SendEvent(const std::string& name, const Common::EventValues& values);

  Options _options;
  std::filesystem::path _localConfigPath;
};

}  // namespace ADSDKv3

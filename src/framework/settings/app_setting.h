#pragma once

#include <string>
#include <string_view>

#include "framework/singleton.h"

namespace BaseFramework {

/// The build's settings, read from the built-in resources on first use. Without that asset they keep the
/// values below. In the asset's addresses "{server}" stands for the server that the host names.
class AppSetting : public Singleton<AppSetting> {
 public:
  static constexpr std::string_view SETTING_RESOURCES = "AppSetting/AppSetting";
  static constexpr std::string_view SETTING_NAME = "AppSetting";
  static constexpr std::string_view SETTING_PATH = "Assets/Config/Resources/AppSetting";
  static constexpr std::string_view SETTING_FILE_PATH = "Assets/Config/Resources/AppSetting/AppSetting.asset";

  bool debug = true;
  /// Applied at start when above 0.
  int targetFrameRate = -1;
  std::string supportMinResVersion = "1.0.0";
  int testVersion = 0;
  int onlineVersion = 0;
  /// {0} is the platform, {1} the channel and {2} the channel's version.
  std::string remoteResourcesBaseUrl;
  /// Whether the time is asked of `webTimeUrl` rather than of the device.
  bool realNetTime = true;
  std::string webTimeUrl;

  /// Selects the "online" resource channel over "test". Only a debug build can switch it off.
  bool online() const;
  void set_online(bool online);

 private:
  void OnSingletonInit() override;
};

/// The size that the interface is designed for, read the same way.
class ScreenSetting : public Singleton<ScreenSetting> {
 public:
  static constexpr std::string_view SETTING_RESOURCES = "ScreenSetting/ScreenSetting";
  static constexpr std::string_view SETTING_NAME = "ScreenSetting";
  static constexpr std::string_view SETTING_PATH = "Assets/Config/Resources/ScreenSetting";
  static constexpr std::string_view SETTING_FILE_PATH =
      "Assets/Config/Resources/ScreenSetting/ScreenSetting.asset";

  /// The short and the long edge.
  float idealScreenSizeMin = 720;
  float idealScreenSizeMax = 1280;
  /// From matching the width (0) to matching the height (1).
  float defaultMatch = 0.5f;

 private:
  void OnSingletonInit() override;
};

}  // namespace BaseFramework

#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"

namespace ADSDKv3 {

struct KVItem {
  std::string Key, Value;
};

/// What packaging a phone build needs to know about ads, from the built-in resources.
class VornikAdConfigs : public BaseFramework::Singleton<VornikAdConfigs> {
 public:
  static VornikAdConfigs& Instance() { return instance(); }

  /// Where each platform's default ad configuration is put.
  std::string androidDownloadPath, iosDownloadPath;
  /// The ad networks' application keys, and the signing settings, of an iOS build.
  std::vector<KVItem> plists, buildProperties;

 private:
  void OnSingletonInit() override;
};

}  // namespace ADSDKv3

#pragma once

#include <string>

namespace Push {

/// The push account, as a phone build is packaged with it. The running game never reads it.
struct PushInfoAsset {
  std::string productionId, keyId, secret;

  bool HasAccount() const { return !productionId.empty() && !keyId.empty() && !secret.empty(); }
};

struct PushInfoAssetAndroid : PushInfoAsset {
  std::string icon;

  bool CheckStatus() const { return HasAccount() && !icon.empty(); }
};

struct PushInfoAssetIOS : PushInfoAsset {
  std::string googleServicePlistPath;

  bool CheckStatus() const { return HasAccount() && !googleServicePlistPath.empty(); }
};

}  // namespace Push

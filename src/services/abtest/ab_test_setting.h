#pragma once

#include <string>
#include <string_view>

#include "engine/application.h"
#include "engine/net/network.h"

namespace ABTest {

/// What one start of the client asks the server with.
struct ABTestSetting {
  static constexpr int kOwnGroup = -1;
  static constexpr std::string_view localConfigPath = "ABTest/config";
  /// Below the address of the game's server.
  static constexpr std::string_view remoteConfigPathDebug = "/test/quillon/v3/abtest/getConfig";
  static constexpr std::string_view remoteConfigPathRelease = "/quillon/v3/abtest/getConfig";

  bool isDebug = false;
  /// Sends a debug build to the release endpoint.
  bool isOnline = false;
  int testGroupId = kOwnGroup;
  std::string appVersion{engine::Application::version()};
  std::string appPackageName{engine::Application::kIdentifier};
  /// Outside a debug build the local configuration's version replaces it.
  int configVersion = 0;
  /// Sent unless empty.
  std::string country, language;

  std::string remoteUrl() const {
    return engine::Network::serverUrl().append(isDebug && !isOnline ? remoteConfigPathDebug
                                                                    : remoteConfigPathRelease);
  }
};

}  // namespace ABTest

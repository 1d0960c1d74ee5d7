#pragma once

#include <string>

namespace ADSDKv3 {

/// Why an ad did not start, load or show.
struct AdError {
  int Code = 0;
  std::string Msg;

  static const AdError Wft, JustError, NetwrokError, Timeout, PlatformInitFail, AdsdkInitFail, InvalidAd,
      AdTypeMismatch, WeakRefActivityNull, AdIsLoading, NoFill, AdNotAvailable, AdgroupAllFail, EmptyAdgoups,
      NoValidAdunit, EmptyAdunits, AdLoadFail, AdShowFail;

  /// A known code keeps its own message, whatever `msg` says.
  static AdError GetError(int code, std::string msg);

  std::string ToString() const;
  bool operator==(const AdError&) const = default;
};

}  // namespace ADSDKv3

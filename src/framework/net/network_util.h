#pragma once

#include "engine/net/network.h"

/// Whether the device can reach the internet, and how.
namespace BaseFramework::NetworkUtil {

enum class ConnectType { Disable, Wifi, Data };

inline ConnectType GetContentTepy() {
  using enum engine::Network::Reachability;
  const auto reachability = engine::Network::reachability();
  if (reachability == NotReachable) return ConnectType::Disable;
  return reachability == LocalArea ? ConnectType::Wifi : ConnectType::Data;
}

inline bool IsConnectEnable() { return GetContentTepy() != ConnectType::Disable; }
inline bool IsWifi() { return GetContentTepy() == ConnectType::Wifi; }
inline bool IsData() { return GetContentTepy() == ConnectType::Data; }

}  // namespace BaseFramework::NetworkUtil

#pragma once

#include <string_view>

#include "engine/bridge/bridge.h"

namespace Push {

/// A platform's push library.
class IPushBridge {
 public:
  virtual ~IPushBridge() = default;
  /// Tells it which player this device is.
  virtual void SetQuav(std::string_view quav) = 0;
  virtual void SetPushActive(bool isActive) = 0;
};

/// The library's errors reach the caller.
class AndroidPushBridge : public IPushBridge {
 public:
  static constexpr std::string_view AndroidClassName = "com.hollifern.halden.push.PushHaldenHelper";

  void SetQuav(std::string_view quav) override {
    engine::bridge::Class(AndroidClassName).Call("initQuav", quav);
  }
  void SetPushActive(bool isActive) override {
    engine::bridge::Class(AndroidClassName).Call("enablePush", isActive);
  }
};

}  // namespace Push

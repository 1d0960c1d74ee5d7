#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/bridge/object.h"
#include "services/ads/sdk/ad_error.h"

/// What the game implements to hear from the advertising SDK. Every call arrives on the main thread.
namespace ADSDKv3::Common {

using EventValues = std::vector<std::pair<std::string, engine::bridge::Value>>;

/// Hears of one placement's ads. `platform` names the ad network that served the ad.
class IADListener {
 public:
  virtual ~IADListener() = default;
  virtual void OnADLoaded(const std::string& /*platform*/) {}
  virtual void OnError(const std::string& platform, const AdError& error) = 0;
  virtual void OnADShow(const std::string& /*platform*/) {}
  virtual void OnADClick(const std::string& /*platform*/) {}
  virtual void OnADClose(const std::string& /*platform*/) {}
  virtual void OnRewardedVideoCompleted(const std::string& /*platform*/) {}
};

/// Hears how the SDK's start ended.
class IInitListener {
 public:
  virtual ~IInitListener() = default;
  virtual void OnSuccess() = 0;
  virtual void OnError(const AdError& error) = 0;
};

/// Takes the SDK's own analytics events.
class IEventListener {
 public:
  virtual ~IEventListener() = default;
  virtual void SendEvent(const std::string& eventName, const EventValues& values) = 0;
};

/// Takes work from any thread and runs it on the main one.
class IMainThreadLooper {
 public:
  virtual void ExecuteOnMainThread(std::function<void()> action) = 0;

 protected:
  ~IMainThreadLooper() = default;
};

}  // namespace ADSDKv3::Common

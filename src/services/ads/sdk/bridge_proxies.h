#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/bridge/object.h"
#include "services/ads/sdk/listeners.h"

/// The SDK's listener interfaces. It calls them on its own threads; they read what they need there and queue
/// the rest for the main thread.
namespace ADSDKv3::Android {

/// Logs every callback and forwards it, unless the listener is null.
engine::bridge::Object BridgeADListenerProxy(const std::string& placementId,
                                             std::shared_ptr<Common::IADListener> listener);

/// `onInit` runs on the SDK's thread, before the listener hears of a success.
engine::bridge::Object BridgeInitListenerProxy(std::shared_ptr<Common::IInitListener> listener,
                                               std::function<void()> onInit);

/// `callback` runs on the SDK's thread.
engine::bridge::Object BridgeConfigChangeListenerProxy(
    std::function<void(bool isLocal, const std::string& config)> callback);

engine::bridge::Object BridgeEventListenerProxy();
engine::bridge::Object BridgeConfigEventListenerProxy();

}  // namespace ADSDKv3::Android

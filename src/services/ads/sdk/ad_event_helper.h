#pragma once

#include <memory>
#include <string>

#include "services/ads/sdk/listeners.h"

/// Relays the SDK's analytics events to the game's listener. Safe from any thread.
namespace ADSDKv3::AdEventHelper {

/// Holds until shutdown.
void SetEventListener(std::shared_ptr<Common::IEventListener> listener);
bool IsActive();

/// The listener hears of it on the main thread. Without one the event is dropped.
void SendEvent(std::string eventName, Common::EventValues values);

/// Reports that a video was watched to its end. Main thread only.
void ReportRewardVideoEvent(const std::string& placementId, const std::string& platform);

}  // namespace ADSDKv3::AdEventHelper

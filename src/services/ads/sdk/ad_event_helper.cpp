/*
 * Passes analytics events to a single listener kept behind a mutex. A send takes its own reference
 * to that listener and queues the call for the looper. A reward report adds the configuration's
 * name and version, then goes the same way.
 */
#include "services/ads/sdk/ad_event_helper.h"

#include <mutex>

#include "engine/base/shutdown.h"
#include "services/ads/sdk/ad_looper.h"
#include "services/ads/sdk/vornik_ad.h"

namespace ADSDKv3::AdEventHelper {
namespace {

using Listener = std::shared_ptr<Common::IEventListener>;

std::mutex mutex;
Listener eventListener;

// Returns a copy so that the lock is released before anything is queued. Queued actions run under
// the looper's lock and may call back into here, so holding this lock while queueing could
// deadlock.
Listener Current() {
  std::scoped_lock lock(mutex);
  return eventListener;
}

}  // namespace

void SetEventListener(Listener listener) {
  // The null check keeps the shutdown call, which passes null, from registering itself again.
  if (listener) engine::AtShutdown([] { SetEventListener(nullptr); });
  std::scoped_lock lock(mutex);
  eventListener = std::move(listener);
}

bool IsActive() { return Current() != nullptr; }

void SendEvent(std::string eventName, Common::EventValues values) {
  if (const Listener listener = Current()) {
    ThreadHelper::ExecuteOnMainThread([=] { listener->SendEvent(eventName, values); });
  }
}

void ReportRewardVideoEvent(const std::string& placementId, const std::string& platform) {
  if (!IsActive()) return;
  SendEvent("u_adapter_rc_called", {{"platform", platform},
                                    {"placementId", placementId},
                                    {"config_version", VornikAd::Get().GetConfigVersion()},
                                    {"configName", VornikAd::Get().GetConfigName()}});
}

}  // namespace ADSDKv3::AdEventHelper

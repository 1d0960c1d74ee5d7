/*
 * Starts the platform's SDK, once the looper and the event listener are in place to receive its
 * answers.
 */
#include "services/ads/sdk/vornik_ad.h"

#include "engine/base/console.h"
#include "services/ads/sdk/ad_event_helper.h"
#include "services/ads/sdk/ad_looper.h"
#include "services/ads/sdk/vornik_ad_android.h"

namespace ADSDKv3 {

VornikAd& VornikAd::Get() { return VornikAdAndroid::instance(); }

void VornikAd::Init(const VornikAdSettings& settings) {
  _settings = settings;
  // The looper comes first because actions queued without one are dropped. The event listener is
  // set before `DoInit`, so that events sent during the start find it.
  ThreadHelper::Init();
  AdEventHelper::SetEventListener(settings.GetEventListener());
  DoInit(*_settings);
}

void VornikAd::LogConfig() {
  engine::Console::Log("ADSDK init from config: " + GetConfigName() + " - " + GetConfigVersion());
}

}  // namespace ADSDKv3

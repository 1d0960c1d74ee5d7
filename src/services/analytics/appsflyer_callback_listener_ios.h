/*
 * Receives the iOS library's messages by name and raises the same signal as the Android code, so
 * subscribers need not know the platform.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "framework/log.h"
#include "services/analytics/apps_flyer_util.h"

namespace BaseFramework::ThirdPlugin::Appsflyer {

/// Where the iOS attribution library sends its messages.
class AppsflyerCallbackListenerIOS : public engine::Behaviour {
 public:
  // Raised directly on the calling thread, without the main-thread queue used on Android.
  void onConversionDataReceived(const std::string& json) { AppsFlyerUtil::onDidReceiveConversionData(json); }
  void onConversionDataRequestFailure(const std::string& msg) {
    Log::E(this, "onConversionDataRequestFailure:{0}", msg);
  }

  void Describe(engine::Fields& fields) override {
    using Self = AppsflyerCallbackListenerIOS;
    // Messages are matched by these texts, so they must stay as the library sends them.
    fields.Action("onConversionDataReceived", this, &Self::onConversionDataReceived);
    fields.Action("onConversionDataRequestFailure", this, &Self::onConversionDataRequestFailure);
  }
};

}  // namespace BaseFramework::ThirdPlugin::Appsflyer

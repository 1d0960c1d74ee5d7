/*
 * Declares the Android implementation as a singleton that holds handles to the activity, the
 * application and the SDK's Java classes. They are obtained when the instance is built and stay
 * constant after that. Methods and queued actions work on these handles or on copies of them.
 */
#pragma once

#include "engine/bridge/bridge.h"
#include "framework/singleton.h"
#include "services/ads/sdk/vornik_ad.h"

namespace ADSDKv3 {

/// Drives the native SDK through the bridge. What touches the screen is posted to the host's UI thread.
class VornikAdAndroid : public VornikAd, public BaseFramework::Singleton<VornikAdAndroid> {
 public:
  void SetADListener(const std::string& placementId, Listener listener) override;
  void Load(const std::string& placementId) override;
  void SetBannerSize(const std::string& placementId, BannerSize size) override;
  // The answer comes later on the main thread, unlike the overload below, which returns it
  // directly.
  void IsValid(const std::string& placementId, bool userTrigger, const std::string& positionId,
               engine::Callback<bool> validCallback) override;
  bool IsValid(const std::string& placementId, bool userTrigger, const std::string& positionId) override;
  void Show(const std::string& placementId, const std::string& positionId) override;
  void ShowBannerAD(const std::string& placementId, const std::string& positionId, BannerPosition position,
                    int offset) override;
  void HideBanner(const std::string& placementId) override;
  void Reset() override;
  void Pause() override;
  void Resume() override;
  std::string GetConfigName() override;
  std::string GetConfigVersion() override;

 private:
  // Reached through `VornikAd::Init`, which first sets up the looper that the answers need.
  void DoInit(const VornikAdSettings& settings) override;
  /// What the SDK calls, on a thread of its own, with each configuration it finds.
  engine::bridge::Object StarterFor(const VornikAdSettings& settings) const;

  // Must stay above `_application`: members are initialised in the order of declaration, and the
  // application is asked of this activity.
  const engine::bridge::Object _activity = engine::bridge::CurrentActivity();
  const engine::bridge::Object _application = _activity.Call<engine::bridge::Object>("getApplication");
  const engine::bridge::Object _vornikAd = engine::bridge::Class("com.vornik.adsdk.VornikAd");
  // Serves listeners and showing or hiding banners; the other requests go to `_vornikAd`.
  const engine::bridge::Object _bridgeVornikAd = engine::bridge::Class("com.vornik.adsdk.bridge.AdBridge");
  const engine::bridge::Object _bannerSizes = engine::bridge::Class("com.vornik.adsdk.common.BannerSize");
};

}  // namespace ADSDKv3

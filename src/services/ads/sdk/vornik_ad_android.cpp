/*
 * Turns the game's requests into calls on the SDK's Java classes. The start builds a configuration
 * request on the UI thread, and each configuration that arrives is passed to the SDK's `init` by
 * the starter proxy. Later requests are mostly posted to the UI thread and return at once, while
 * calls that need a value straight away run on the caller's thread. Answers come back through the
 * listener proxies and the looper.
 */
#include "services/ads/sdk/vornik_ad_android.h"

#include "services/ads/sdk/ad_log.h"
#include "services/ads/sdk/ad_looper.h"
#include "services/ads/sdk/bridge_proxies.h"
#include "services/ads/sdk/vornik_ad_define.h"

namespace ADSDKv3 {
namespace {

namespace bridge = engine::bridge;
using bridge::Object;
using std::string;

// Takes the arguments by value, since the call may run after the caller's strings are gone.
// `method` is copied only as a pointer, so pass a literal.
template <class... Args>
void Post(const Object& target, const char* method, Args... args) {
  bridge::RunOnUiThread([=] { target.Call(method, args...); });
}

Object BuildApi(const Object& activity, const VornikAdSettings& settings) {
  return bridge::New("com.vornik.adsdk.network.AdApi$Builder", activity)
      .Call<Object>("isDebug", !settings.IsRelease())
      .Call<Object>("setGroupId", settings.GetAbTestGroup())
      .Call<Object>("setPackageName", settings.GetAppKey())
      .Call<Object>("isUseV3", settings.IsUseV3())
      .Call<Object>("setProductionid", settings.GetProductionId())
      .Call<Object>("build");
}

Object BuildConfig(const Object& activity, const VornikAdSettings& settings) {
  const Object api = BuildApi(activity, settings);
  // The builder is not const because the local-only branch replaces it with the one returned by
  // the extra call.
  Object builder = bridge::New("com.vornik.adsdk.config.AdConfig$Builder", activity)
                       .Call<Object>("setAdApi", api)
                       .Call<Object>("setSendConfigEventListener", Android::BridgeConfigEventListenerProxy())
                       .Call<Object>("setLocalConfigPath", VornikAdDefine::CONFIG_FILE_NAME)
                       .Call<Object>("setLoadStrategy", settings.GetLoadStrategy().ToFlag());
  if (settings.IsLocalConfigOnly()) builder = builder.Call<Object>("forceLocalAdConfig");
  return builder.Call<Object>("build");
}

}  // namespace

void VornikAdAndroid::DoInit(const VornikAdSettings& settings) {
  AdLog::SetLog(!settings.IsRelease());
  // The starter is built here on the calling thread, and everything the action needs is captured
  // by value, including the settings.
  bridge::RunOnUiThread([activity = _activity, settings, starter = StarterFor(settings)] {
    const Object config = BuildConfig(activity, settings);
    // Added before the request goes out, so that no configuration can arrive unheard.
    config.Call("addConfigChangeListener", starter);
    config.Call("request");
  });
}

// The proxies capture copies of the bridge objects and the settings and never `this`. One pair of
// start and event proxies serves every configuration that this starter receives.
Object VornikAdAndroid::StarterFor(const VornikAdSettings& settings) const {
  const Object onStarted = Android::BridgeInitListenerProxy(
      settings.GetInitListener(),
      [sdk = _vornikAd, activity = _activity] { sdk.Call("setMainActivity", activity); });
  const Object onEvent = Android::BridgeEventListenerProxy();
  return Android::BridgeConfigChangeListenerProxy(
      [=, sdk = _vornikAd, application = _application](bool isLocal, const string& config) {
        const LoadStrategy strategy = settings.GetLoadStrategy();
        // Under the `Local` strategy a configuration with `isLocal` false is ignored, while one
        // with `isLocal` true goes on to `init`. Other strategies let both through.
        if (!isLocal && strategy == LoadStrategy::Local) return;
        if (!isLocal) Post(sdk, "reset");
        sdk.Call("init", application, config, settings.IsRelease(), settings.IsOnline(), onStarted, onEvent,
                 isLocal, strategy.Msg);
      });
}

// Wraps the listener in a new proxy on each call. A null listener is wrapped as well, which leaves
// the placement with callbacks that only log.
void VornikAdAndroid::SetADListener(const string& placementId, Listener listener) {
  _bridgeVornikAd.Call("setADListener", placementId,
                       Android::BridgeADListenerProxy(placementId, std::move(listener)));
}

void VornikAdAndroid::Load(const string& placementId) { Post(_vornikAd, "load", placementId); }

// Sends the Java constant of the same name and not the number: `HEIGHT_MEDIUM` goes over as that
// field, not as 90. Any value other than small or medium becomes `HEIGHT_LARGE`, so a new size
// needs a branch here.
void VornikAdAndroid::SetBannerSize(const string& placementId, BannerSize size) {
  const char* constant = size == BannerSize::HEIGHT_SMALL    ? "HEIGHT_SMALL"
                         : size == BannerSize::HEIGHT_MEDIUM ? "HEIGHT_MEDIUM"
                                                             : "HEIGHT_LARGE";
  _vornikAd.Call("setBannerSize", placementId, _bannerSizes.Field(constant));
}

void VornikAdAndroid::IsValid(const string& placementId, bool userTrigger, const string& positionId,
                              engine::Callback<bool> validCallback) {
  // Crosses two threads: the question is put on the UI thread and the answer queued for the main
  // one. The callback therefore needs a living looper, or the answer is dropped.
  bridge::RunOnUiThread([=, sdk = _vornikAd] {
    const bool valid = sdk.Call<bool>("isValid", placementId, userTrigger, positionId);
    ThreadHelper::ExecuteOnMainThread([=] { validCallback(valid); });
  });
}

// Asks on the caller's thread and waits for the answer over the bridge.
bool VornikAdAndroid::IsValid(const string& placementId, bool userTrigger, const string& positionId) {
  return _vornikAd.Call<bool>("isValid", placementId, userTrigger, positionId);
}

void VornikAdAndroid::Show(const string& placementId, const string& positionId) {
  Post(_vornikAd, "show", placementId, positionId);
}

void VornikAdAndroid::ShowBannerAD(const string& placementId, const string& positionId,
                                   BannerPosition position, int offset) {
  // The position goes over as its number, 0 for `BOTTOM` and 1 for `TOP`, so the order of the enum
  // is part of the contract with the Java side.
  Post(_bridgeVornikAd, "showBanner", placementId, _activity, ExtendEnum::ToInt(position), offset,
       positionId);
}

void VornikAdAndroid::HideBanner(const string& placementId) {
  Post(_bridgeVornikAd, "hideBanner", placementId);
}

void VornikAdAndroid::Reset() { Post(_vornikAd, "reset"); }
void VornikAdAndroid::Pause() { Post(_vornikAd, "pause"); }
void VornikAdAndroid::Resume() { Post(_vornikAd, "resume"); }

// Not posted like the requests above, because the caller needs the text at once.
string VornikAdAndroid::GetConfigName() { return _vornikAd.Call<string>("getConfigName"); }
string VornikAdAndroid::GetConfigVersion() { return _vornikAd.Call<string>("getConfigVersion"); }

}  // namespace ADSDKv3

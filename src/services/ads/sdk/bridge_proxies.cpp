/*
 * Builds the objects that stand in for the SDK's Java listener interfaces. A callback first copies
 * what it needs out of its Java arguments, on the thread it arrives on, then queues plain C++
 * values for the looper. Ad callbacks share one path that logs and forwards, and the two event
 * interfaces share one proxy builder.
 */
#include "services/ads/sdk/bridge_proxies.h"

#include "engine/bridge/definition.h"
#include "services/ads/sdk/ad_event_helper.h"
#include "services/ads/sdk/ad_log.h"
#include "services/ads/sdk/ad_looper.h"
#include "services/ads/sdk/vornik_ad.h"

namespace ADSDKv3::Android {
namespace {

using namespace engine::bridge;
using Common::IADListener;
using std::string;

// Goes through `GetError`, so a known code gets the message of its constant and the SDK's own text
// is used only for other codes.
AdError ReadError(const Object& error) {
  return AdError::GetError(error.Call<int>("getCode"), error.Call<string>("getMsg"));
}

Common::EventValues ReadValues(const Object& map) {
  Common::EventValues values;
  const Object keys = map ? map.Call<Object>("keySet") : nullptr;
  if (!keys) return values;
  // Java's `toArray` fills the array it is given when the keys fit, and returns one of the same
  // element type. An array of strings as long as the key set therefore comes back holding the keys
  // in place of the filler.
  for (const string& key : keys.Call<Strings>("toArray", Strings(keys.Call<int>("size"), "-"))) {
    values.emplace_back(key, map.Call<Value>("get", key).ToString());
  }
  return values;
}

Object EventProxy(std::string_view interface) {
  return Definition(interface).Method("sendEvent", [](string eventName, Object map) {
    // Asks for a listener first to spare reading the whole map over the bridge for nobody.
    // `SendEvent` looks again, as the listener may have gone in between.
    if (AdEventHelper::IsActive()) AdEventHelper::SendEvent(std::move(eventName), ReadValues(map));
  });
}

}  // namespace

Object BridgeADListenerProxy(const string& placementId, std::shared_ptr<IADListener> listener) {
  using Forward = std::function<void(IADListener&, const string& platform)>;
  // Captures by value, because the callbacks run long after this function has returned. The log
  // line is queued apart from the forwarding, so a null listener or an empty `forward` still
  // leaves a trace.
  const auto report = [=](const string& platform, const string& callback, const Forward& forward) {
    ThreadHelper::ExecuteOnMainThread(
        [=] { AdLog::Log("ADSDK-Android-Callback[{0}]: {1}, {2}", placementId, platform, callback); });
    if (listener && forward) ThreadHelper::ExecuteOnMainThread([=] { forward(*listener, platform); });
  };

  Definition proxy("com.vornik.adsdk.bridge.IBridgeListener");
  const auto relay = [&](const char* callback, Forward forward) {
    proxy.Method(callback, [=](string platform) { report(platform, callback, forward); });
  };
  relay("onADLoaded", &IADListener::OnADLoaded);
  relay("onADGroupLoaded", nullptr);
  relay("onADShow", &IADListener::OnADShow);
  relay("onADClick", &IADListener::OnADClick);
  relay("onADClose", &IADListener::OnADClose);
  // Runs as a queued action, which gives the report the main thread it needs. The report's event
  // joins the back of the queue, so the listener hears of the completion before the event is
  // delivered.
  relay("onRewardedVideoCompleted", [placementId](IADListener& to, const string& platform) {
    AdEventHelper::ReportRewardVideoEvent(placementId, platform);
    to.OnRewardedVideoCompleted(platform);
  });
  return proxy.Method("onError", [report](string platform, Object raised) {
    const AdError error = ReadError(raised);
    report(platform, BaseFramework::Format("onError({0})", error.Code),
           [error](IADListener& to, const string& from) { to.OnError(from, error); });
  });
}

Object BridgeInitListenerProxy(std::shared_ptr<Common::IInitListener> listener,
                               std::function<void()> onInit) {
  // A null listener ends this early, and `onInit` is then skipped too.
  const auto onSuccess = [=] {
    if (!listener) return;
    if (onInit) onInit();
    ThreadHelper::ExecuteOnMainThread([listener] {
      VornikAd::Get().LogConfig();
      listener->OnSuccess();
    });
  };
  const auto onError = [listener](Object raised) {
    if (listener)
      ThreadHelper::ExecuteOnMainThread([listener, error = ReadError(raised)] { listener->OnError(error); });
  };
  return Definition("com.vornik.adsdk.common.IInitListener")
      .Method("onSuccess", onSuccess)
      .Method("onError", onError);
}

Object BridgeConfigChangeListenerProxy(std::function<void(bool, const string&)> callback) {
  return Definition("com.vornik.adsdk.config.IConfigChangeListener").Method("change", std::move(callback));
}

Object BridgeEventListenerProxy() { return EventProxy("com.vornik.adsdk.common.IEventListener"); }

Object BridgeConfigEventListenerProxy() {
  return EventProxy("com.vornik.adsdk.config.ISendConfigEventListener");
}

}  // namespace ADSDKv3::Android

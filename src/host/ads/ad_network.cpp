#include "host/ads/ad_network.h"

#include "engine/assets/resources.h"
#include "engine/bridge/definition.h"
#include "engine/scene/template.h"
#include "host/ads/sample_ad.h"

namespace host {
namespace {

using engine::bridge::Definition;
using engine::bridge::Value;
using std::string;
using Kind = Fault::Kind;

constexpr char kPlatform[] = "sample";
constexpr char kConfigName[] = "sample";
constexpr char kConfigVersion[] = "1";
constexpr int kTopPosition = 1;

engine::bridge::Object Error(int code, string message) {
  return Definition("com.vornik.adsdk.common.AdError")
      .Method("getCode", [code] { return code; })
      .Method("getMsg", [message] { return message; });
}

engine::bridge::Object NoFill() { return Error(1200, "no sample to show"); }

/// A builder whose setters are accepted and of no consequence: samples need no account.
Definition Builder(std::string_view name, std::initializer_list<const char*> setters) {
  Definition builder(name);
  for (const char* setter : setters) builder.Chained(setter, [](Value) {});
  return builder;
}

engine::bridge::Object ClassOf(const engine::bridge::Object& instance) {
  return Definition(instance.className()).Constructor([instance](engine::bridge::Object /*activity*/) {
    return instance;
  });
}

engine::bridge::Object ApiBuilderClass() {
  return ClassOf(Builder("com.vornik.adsdk.network.AdApi$Builder",
                         {"isDebug", "setGroupId", "setPackageName", "isUseV3", "setProductionid"})
                     .Method("build", [] { return Definition("com.vornik.adsdk.network.AdApi").Build(); }));
}

engine::bridge::Object BannerSizeClass() {
  return Definition("com.vornik.adsdk.common.BannerSize")
      .Field("HEIGHT_SMALL", 50)
      .Field("HEIGHT_MEDIUM", 90)
      .Field("HEIGHT_LARGE", 250);
}

template <class Ad>
Ad* Present(std::string_view name) {
  const auto sample = engine::Resources::Load<engine::Template>(name);
  if (!sample) return nullptr;
  Ad& ad = sample->Instantiate<Ad>();
  ad.object().DontDestroyOnLoad();
  return &ad;
}

}  // namespace

std::vector<engine::bridge::Object> AdNetwork::BridgeClasses() {
  return {SdkClass(), BannerClass(), ConfigBuilderClass(), ApiBuilderClass(), BannerSizeClass()};
}

engine::bridge::Object AdNetwork::SdkClass() {
  const auto init = [this](Object /*application*/, string /*config*/, bool /*isRelease*/, bool /*isOnline*/,
                           Object listener, Object /*events*/, bool /*isLocal*/, string /*strategy*/) {
    Submit(std::bind_front(&AdNetwork::Start, this, listener));
  };
  // Samples run on the engine's clock, which stops by itself in a pause; and the banner has one size.
  return Definition("com.vornik.adsdk.VornikAd")
      .Method("init", init)
      .Method("load", [this](string id) { Submit(std::bind_front(&AdNetwork::Load, this, id)); })
      .Method("isValid", [this](string id, bool /*userTrigger*/, string /*position*/) { return IsValid(id); })
      .Method("show",
              [this](string id, string /*position*/) { Submit(std::bind_front(&AdNetwork::Show, this, id)); })
      .Method("reset", [this] { Submit([this](Kind) { Reset(); }); })
      .Method("getConfigName", [] { return kConfigName; })
      .Method("getConfigVersion", [] { return kConfigVersion; })
      .Method("setMainActivity", [](Object) {})
      .Method("setBannerSize", [](string, int) {})
      .Method("pause", [] {})
      .Method("resume", [] {});
}

engine::bridge::Object AdNetwork::BannerClass() {
  const auto setListener = [this](string id, Object listener) {
    std::scoped_lock lock(_mutex);
    _listeners[id] = std::move(listener);
  };
  const auto show = [this](string id, Object /*activity*/, int position, int offset, string /*positionId*/) {
    Submit([=, this](Kind fault) {
      fault == Kind::None ? ShowBanner(id, position == kTopPosition, offset) : Tell(id, "onError", NoFill());
    });
  };
  return Definition("com.vornik.adsdk.bridge.AdBridge")
      .Method("setADListener", setListener)
      .Method("showBanner", show)
      .Method("hideBanner", [this](string id) { Submit([=, this](Kind) { HideBanner(id); }); });
}

engine::bridge::Object AdNetwork::ConfigBuilderClass() {
  return ClassOf(Builder("com.vornik.adsdk.config.AdConfig$Builder",
                         {"setAdApi", "setSendConfigEventListener", "setLocalConfigPath", "setLoadStrategy"})
                     .Chained("forceLocalAdConfig", [] {})
                     .Method("build", [this] { return NewConfig(); }));
}

engine::bridge::Object AdNetwork::NewConfig() {
  const auto listener = std::make_shared<Object>();
  const auto answer = [this, listener](Kind) {
    _dispatcher.CallBack([to = *listener] { to.Call("change", /*isLocal=*/true, "{}"); });
  };
  return Definition("com.vornik.adsdk.config.AdConfig")
      .Method("addConfigChangeListener", [listener](Object added) { *listener = std::move(added); })
      .Method("request", [this, answer] { Submit(answer); });
}

template <class... Args>
void AdNetwork::Tell(const string& id, const char* callback, Args... args) {
  std::scoped_lock lock(_mutex);
  if (const Object listener = _listeners[id])
    _dispatcher.CallBack([=] { listener.Call(callback, kPlatform, args...); });
}

bool AdNetwork::IsValid(const string& id) const {
  const Kind fault = _faults.Of(StandIn::Ads).kind;
  std::scoped_lock lock(_mutex);
  return _loaded.contains(id) && fault != Kind::Refuse && fault != Kind::Stall;
}

void AdNetwork::SetLoaded(const string& id, bool loaded) {
  std::scoped_lock lock(_mutex);
  loaded ? void(_loaded.insert(id)) : void(_loaded.erase(id));
}

void AdNetwork::Start(const Object& listener, Kind fault) {
  _dispatcher.CallBack([=] {
    fault == Kind::Fail ? listener.Call("onError", Error(1001, "failed to start"))
                        : listener.Call("onSuccess");
  });
}

void AdNetwork::Load(const string& id, Kind fault) {
  SetLoaded(id, true);
  fault == Kind::Refuse ? Tell(id, "onError", NoFill()) : Tell(id, "onADLoaded");
}

void AdNetwork::Show(const string& id, Kind fault) {
  const char* sample = id.starts_with("interstitial") ? "Ads/Interstitial" : "Ads/Rewarded";
  FullScreenAd* ad =
      fault == Kind::None && !_isShowing && IsValid(id) ? Present<FullScreenAd>(sample) : nullptr;
  if (!ad) return Tell(id, "onError", Error(2110, "the sample did not play"));

  _isShowing = true;
  SetLoaded(id, false);
  Tell(id, "onADShow");
  ad->onClick = {this, [=, this] { Tell(id, "onADClick"); }};
  ad->onCompleted = {this, [=, this] { Tell(id, "onRewardedVideoCompleted"); }};
  ad->onClosed = {this, [=, this] {
                    _isShowing = false;
                    const bool broke = _faults.Of(StandIn::Ads).kind == Kind::Fail;
                    broke ? Tell(id, "onError", Error(2110, "the sample broke off")) : Tell(id, "onADClose");
                    Load(id, Kind::None);
                  }};
}

void AdNetwork::ShowBanner(const string& id, bool atTop, int offset) {
  if (_banners[id]) return;
  BannerAd* ad = Present<BannerAd>("Ads/Banner");
  if (!ad) return Tell(id, "onError", NoFill());
  _banners[id] = &ad->object();
  ad->Place(atTop, static_cast<float>(offset));
  ad->onClick = {this, [=, this] { Tell(id, "onADClick"); }};
  Tell(id, "onADShow");
}

void AdNetwork::HideBanner(const string& id) {
  if (const auto banner = std::exchange(_banners[id], nullptr)) banner->Destroy();
}

void AdNetwork::Reset() {
  for (const auto& [id, banner] : _banners) HideBanner(id);
  std::scoped_lock lock(_mutex);
  _loaded.clear();
}

}  // namespace host
